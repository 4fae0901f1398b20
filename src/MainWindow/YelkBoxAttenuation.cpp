// The thirteen read-only attenuation fields (one under each input, two per zone output) and the
// slider they open.
#include "MainWindow/YelkBox.h"

#include <array>
#include <string>

#include "LanguageTexts/LanguageTexts.h"
#include "MainWindow/slide.h"
#include "SettingsFile/Settings.h"

namespace yelk {

namespace {

struct Field {
    plat::TEdit* TYelkBox::*member;
    const char* name;
    int left, top;
    // The slider tag of the value; the inputs' tags are their numbers.
    int tag;
    // The value of an output; inputs have none here (they are inputGain[tag]).
    std::int32_t TAudioChannel::*output;
    // The slider opens this far right of the field (left of it for the outputs, so that it
    // stays near the window's right edge).
    int sliderOffset;
};

// Also the order in which the texts are rewritten.
constexpr std::array<Field, 13> fields{{
    {&TYelkBox::EditE1, "EditE1", 14, 86, 1, nullptr, 0},
    {&TYelkBox::EditE2, "EditE2", 70, 86, 2, nullptr, 0},
    {&TYelkBox::EditE3, "EditE3", 126, 86, 3, nullptr, 0},
    {&TYelkBox::EditE4, "EditE4", 182, 86, 4, nullptr, 0},
    {&TYelkBox::EditE5, "EditE5", 238, 86, 5, nullptr, 0},
    {&TYelkBox::EditE6, "EditE6", 294, 86, 6, nullptr, 0},
    {&TYelkBox::EditE7, "EditE7", 350, 86, 7, nullptr, 0},
    {&TYelkBox::EditAL, "EditAL", 672, 57, 10, &TAudioChannel::attAL, -80},
    {&TYelkBox::EditAR, "EditAR", 672, 88, 13, &TAudioChannel::attAR, -80},
    {&TYelkBox::EditBL, "EditBL", 720, 57, 11, &TAudioChannel::attBL, -100},
    {&TYelkBox::EditBR, "EditBR", 720, 88, 14, &TAudioChannel::attBR, -100},
    {&TYelkBox::EditCL, "EditCL", 768, 57, 12, &TAudioChannel::attCL, -120},
    {&TYelkBox::EditCR, "EditCR", 768, 88, 15, &TAudioChannel::attCR, -120},
}};

std::int32_t& valueOf(TAudioChannel& ch, const Field& f) {
    return f.output ? ch.*f.output : ch.inputGain[f.tag];
}

constexpr int attenuationMax = 20;

} // namespace

void TYelkBox::CreateAttenuationControls() {
    for (const Field& f : fields) {
        auto& e = add<plat::TEdit>(*Panel1, f.name, f.left, f.top, 44, 21);
        e.setFont(verdana(11));
        e.setReadOnly(true);
        e.setText("0dB");
        this->*f.member = &e;
    }
}

void TYelkBox::ConnectAttenuationHandlers() {
    for (std::size_t i = 0; i < fields.size(); ++i)
        (this->*fields[i].member)->OnClick = [this, i](plat::TObject*) {
            AttenuationFieldClick(static_cast<int>(i));
        };
}

void TYelkBox::AttenuationFieldClick(int field) {
    const int c = SelectedChannel();
    if (c < 0) return;
    const Field& f = fields.at(static_cast<std::size_t>(field));
    MoveTB1(f.left + f.sliderOffset, f.top, valueOf(settings.audioChannels[c], f), f.tag, 0,
            attenuationMax);
}

void TYelkBox::MoveTB1(int x, int y, int position, int tag, int min, int max) {
    TSliderBox& slider = *SliderBox;
    plat::TTrackBar& bar = slider.TrackBar1;
    // The slider reports its movements to whoever opened it, the set-up's own included.
    slider.OnMove = [this](int movedTag, int movedPosition) {
        SliderMoved(movedTag, movedPosition);
    };
    slider.Label2.setCaption(
        tag > delayTagBase ? std::string(phrase(TPhrase::seconds, settings.deviceOptions.language))
                           : "-dB");
    bar.setPageSize(max / 4);
    // Every change notification up to here arrives with the closed slider's tag 0 and
    // stores nothing; only the user's movements store.
    bar.setMin(min);
    bar.setMax(max);
    slider.Label1.setCaption(std::to_string(min));
    slider.Label3.setCaption(std::to_string(max));
    bar.setPosition(position);
    bar.setTag(tag);
    int left = 0, top = 0;
    GetScreenPosition(left, top);
    slider.setPosition(left + x, top + y + 100);
    slider.ShowModal();
}

void TYelkBox::SliderMoved(int tag, int position) {
    StoreSliderValue(tag, position);
    ShowAttenuations();
    // A delay is stored positive; each switch takes its sign back from its On/Off button.
    for (int k = 1; k <= 4; ++k)
        OnOffButtonClick(k);
    // The summaries copy the input texts, which must be rewritten first.
    SetExinDamp();
}

void TYelkBox::StoreSliderValue(int tag, int position) {
    if (tag > delayTagBase && tag <= delayTagBase + 4) {
        settings.audioChannels[currentChannel].switchAction[tag - delayTagBase] =
            static_cast<std::int8_t>(position + 1);
        return;
    }
    const int c = SelectedChannel();
    if (c < 0) return;
    for (const Field& f : fields)
        if (f.tag == tag) valueOf(settings.audioChannels[c], f) = position;
}

plat::TEdit& TYelkBox::InputField(int n) const {
    return *(this->*fields.at(static_cast<std::size_t>(n - 1)).member);
}

void TYelkBox::ShowAttenuations() {
    const int c = SelectedChannel();
    if (c < 0) return;
    for (const Field& f : fields)
        (this->*f.member)->setText(makeDB(valueOf(settings.audioChannels[c], f)));
}

} // namespace yelk
