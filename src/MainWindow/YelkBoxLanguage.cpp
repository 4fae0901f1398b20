// The language switch: the four flags, and everything of the main window that speaks the
// interface language.
#include "MainWindow/YelkBox.h"

#include "LanguageTexts/LanguageTexts.h"
#include "Pictures/Artwork.h"
#include "PrintIt/PrintBox.h"
#include "SettingsFile/GlobalOptions.h"
#include "SettingsFile/Settings.h"

#include <array>
#include <string>

namespace yelk {

namespace {

// One language flag: the TYelkBox field the created image is stored into, its control name, its
// left edge, its picture and its hover hint.
struct FlagPicture {
    plat::TImage* TYelkBox::*member;
    const char* name;
    int left;
    art::Flag flag;
    const char* hint;
};

// The flags sit 32 pixels apart from x 678 to 774, ordered English, German, French, Spanish, the
// same pairing of image and language as the click handlers below.
constexpr std::array<FlagPicture, 4> flags{{
    {&TYelkBox::Image35, "Image35", 678, art::Flag::unitedKingdom, "english"},
    {&TYelkBox::Image34, "Image34", 710, art::Flag::germany, "deutsch"},
    {&TYelkBox::Image36, "Image36", 742, art::Flag::france, "français"},
    {&TYelkBox::Image37, "Image37", 774, art::Flag::spain, "español"},
}};

// Pairs a control, found by name through Control, with the phrase that gives its text.
struct CaptionPhrase {
    const char* control;
    TPhrase phrase;
};

// Every caption that follows the interface language, with its phrase.
constexpr CaptionPhrase captionPhrases[] = {
    {"GroupBox1", TPhrase::energy},
    {"GroupBox2", TPhrase::display},
    {"GroupBox3", TPhrase::volume},
    {"GroupBox4", TPhrase::audioChannels},
    {"GroupBox5", TPhrase::remoteControl},
    {"GroupBoxEXX", TPhrase::externalSwitches},
    {"GroupBoxMM", TPhrase::volumeMemory},
    {"Label1", TPhrase::activate},
    {"Label2", TPhrase::onOff},
    {"Label3", TPhrase::delay},
    {"Label4", TPhrase::quantity},
    {"Label5", TPhrase::step},
    {"Label6", TPhrase::unit},
    {"Label7", TPhrase::mutingDifference},
    {"Label8", TPhrase::encoderResolution},
    {"Label9", TPhrase::fade},
    {"Label10", TPhrase::brightness},
    {"Label11", TPhrase::color},
    {"Label12", TPhrase::textRemainTime},
    {"Label13", TPhrase::standbyAfter},
    {"Label14", TPhrase::powerOffAfter},
    {"Label15", TPhrase::afterPowerOn},
    {"Label16", TPhrase::afterGrivIOff},
    {"Label17", TPhrase::rc5Code},
    {"Label18", TPhrase::title},
    {"Label19", TPhrase::theSwitch},
    {"Label20", TPhrase::identifier},
    {"Label21", TPhrase::quantity},
    {"Label22", TPhrase::nameOf},
    {"Label23", TPhrase::offAtOff},
    {"Label24", TPhrase::offAtStandby},
    {"CheckBox2", TPhrase::buttonLightOff},
    {"CheckBox3", TPhrase::fullOff},
    {"CheckBox4", TPhrase::showCountdown},
};

// The hints of the file and report buttons.
constexpr CaptionPhrase hintPhrases[] = {
    {"SpeedButton5", TPhrase::load},
    {"SpeedButton6", TPhrase::save},
    {"SpeedButton7", TPhrase::print},
};

// The colours shown beside the display colour items; the last one is the desktop's
// own window background.
const std::array<plat::TColor, 14> colorTable = {plat::RGB(0, 0, 0),       plat::RGB(255, 255, 255),
                                                 plat::RGB(255, 0, 0),     plat::RGB(0, 255, 0),
                                                 plat::RGB(255, 255, 0),   plat::RGB(0, 0, 255),
                                                 plat::RGB(0, 255, 255),   plat::RGB(255, 0, 255),
                                                 plat::RGB(255, 192, 0),   plat::RGB(240, 0, 128),
                                                 plat::RGB(240, 128, 128), plat::RGB(128, 240, 128),
                                                 plat::RGB(128, 128, 240), plat::clWindow};

// True when name equals default memory name k in any of the languageCount languages, so a default
// stays recognisable after the language changes.
bool isDefaultMemoryName(int k, std::string_view name) {
    for (int l = 0; l < languageCount; ++l)
        if (name == listItem(defaultMemoryNames, l, k)) return true;
    return false;
}

} // namespace

// Each image is 21 by 15 at y 348 on Panel1; its address goes into the member named in the table,
// so Image34 to Image37 are set only once this has run, which ConnectLanguageHandlers needs.
void TYelkBox::CreateLanguageFlags() {
    for (const FlagPicture& f : flags) {
        auto& image = add<plat::TImage>(*Panel1, f.name, f.left, 348, 21, 15);
        image.setPicture(art::flag(f.flag).get());
        image.setHandCursor(true);
        image.setHint(f.hint);
        this->*f.member = &image;
    }
}

// Until the first switch the captions and hints are the English ones, which the labels and
// check boxes take their sizes from.
void TYelkBox::ConnectLanguageHandlers() {
    Image35->OnClick = [this](plat::TObject* sender) { Image35Click(sender); };
    Image34->OnClick = [this](plat::TObject* sender) { Image34Click(sender); };
    Image36->OnClick = [this](plat::TObject* sender) { Image36Click(sender); };
    Image37->OnClick = [this](plat::TObject* sender) { Image37Click(sender); };
    ShowCaptions(english);
}

// The language is stored first because ChangeLanguage reads it back from settings rather than
// taking it as an argument.
void TYelkBox::SetLanguage(int language) {
    settings.deviceOptions.language = static_cast<std::uint8_t>(language);
    ChangeLanguage();
}

void TYelkBox::Image35Click(plat::TObject*) {
    SetLanguage(english);
}
void TYelkBox::Image34Click(plat::TObject*) {
    SetLanguage(german);
}
void TYelkBox::Image36Click(plat::TObject*) {
    SetLanguage(french);
}
void TYelkBox::Image37Click(plat::TObject*) {
    SetLanguage(spanish);
}

// A control is tried as group box, then label, then check box; one of any other kind gets no
// caption and no error. Hints are set on every listed control whatever its kind.
void TYelkBox::ShowCaptions(int language) {
    for (const CaptionPhrase& c : captionPhrases) {
        const std::string text(phrase(c.phrase, language));
        plat::TControl& control = Control<plat::TControl>(c.control);
        if (auto* group = dynamic_cast<plat::TGroupBox*>(&control))
            group->setCaption(text);
        else if (auto* label = dynamic_cast<plat::TLabel*>(&control))
            label->setCaption(text);
        else if (auto* box = dynamic_cast<plat::TCheckBox*>(&control))
            box->setCaption(text);
    }
    for (const CaptionPhrase& h : hintPhrases)
        Control<plat::TControl>(h.control).setHint(std::string(phrase(h.phrase, language)));
}

void TYelkBox::ChangeLanguage() {
    const int l = settings.deviceOptions.language;
    ShowCaptions(l);

    // The print window's two buttons are not in captionPhrases, so they are captioned here.
    PrintBox->BitBtn1.setCaption(std::string(phrase(TPhrase::print, l)));
    PrintBox->BitBtn2.setCaption(std::string(phrase(TPhrase::cancel, l)));

    ComboBox3->setDropDownCount(8);
    // Only options whose item texts are not fixed are refilled; the fixed ones read the same in
    // every language.
    for (const TGlobalOption& o : globalOptions)
        if (o.items.kind != TItemTexts::fixed) FillOption(o.option);

    // Empty names and the default names of any language become the default of the new language,
    // while user-typed names stay: a memory still named with its German default reads as the
    // English default after switching to English. All eight slots are checked even when
    // memoryCount shows fewer.
    for (int k = 0; k < 8; ++k) {
        TShortName& name = settings.memoryName[k];
        if (name.empty() || isDefaultMemoryName(k, name.view()))
            name = listItem(defaultMemoryNames, l, k);
    }
    FillMemoryList();

    // Two calls flip each of the six controls twice, so every one ends with the visibility it had
    // before.
    swappics();
    swappics();
}

// Rebuilt in place, keeping the selected position where the new list has it. Code changes
// raise no change event, so no setting is touched. The muting list speaks the unit that
// ComboBox1 shows.
void TYelkBox::FillOption(TOption option) {
    // Check boxes have no items and are left as they are.
    const TGlobalOption& o = globalOption(option);
    if (o.kind == TControlKind::checkBox) return;
    const TItemContext context = ItemContext();
    const int count = ItemCount(o, context);
    // Colour item i gets colorTable entry i beside its text, so a colour list with more than 14
    // items makes at() throw.
    if (o.kind == TControlKind::colorList) {
        plat::TColorBox& box = Control<plat::TColorBox>(o.control);
        const int selected = box.ItemIndex();
        box.Clear();
        for (int i = 0; i < count; ++i)
            box.AddItem(std::string(ItemText(o, context, i)),
                        colorTable.at(static_cast<std::size_t>(i)));
        // The old index is set on the new items: it keeps the position, not the text.
        box.setItemIndex(selected);
        return;
    }
    plat::TComboBox& box = Control<plat::TComboBox>(o.control);
    const int selected = box.ItemIndex();
    box.Clear();
    for (int i = 0; i < count; ++i)
        box.AddItem(std::string(ItemText(o, context, i)));
    box.setItemIndex(selected);
}

// Each listed control is shown if hidden and hidden if shown.
void TYelkBox::swappics() {
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{
             Image14, Image15, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        c->setVisible(!c->Visible());
}

} // namespace yelk
