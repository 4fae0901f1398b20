// The global options: volume, energy, display and remote control groups, the language flags,
// the device pictures, the file and report buttons and the hidden service controls.
#include "MainWindow/YelkBox.h"

#include <array>
#include <charconv>
#include <string>

#include "Pictures/Artwork.h"
#include "RouteIt/IRouteBox.h"
#include "SettingsFile/Settings.h"

namespace yelk {

namespace {

// A caption above an option list.
struct LabelledList {
    plat::TLabel* TYelkBox::*label;
    const char* labelName;
    int labelTop, phrase;
    plat::TComboBox* TYelkBox::*list;
    const char* listName;
    int listTop;
};

constexpr std::array<LabelledList, 5> volumeRows{{
    {&TYelkBox::Label5, "Label5", 0, 19, &TYelkBox::ComboBox2, "ComboBox2", 16},
    {&TYelkBox::Label6, "Label6", 48, 20, &TYelkBox::ComboBox1, "ComboBox1", 64},
    {&TYelkBox::Label7, "Label7", 96, 21, &TYelkBox::ComboBox5, "ComboBox5", 112},
    {&TYelkBox::Label8, "Label8", 144, 22, &TYelkBox::ComboBox10, "ComboBox10", 160},
    {&TYelkBox::Label9, "Label9", 192, 23, &TYelkBox::ComboBox7, "ComboBox7", 208},
}};

constexpr std::array<LabelledList, 3> energyRows{{
    {&TYelkBox::Label13, "Label13", 0, 27, &TYelkBox::ComboBox12, "ComboBox12", 16},
    {&TYelkBox::Label14, "Label14", 96, 33, &TYelkBox::ComboBox9, "ComboBox9", 112},
    {&TYelkBox::Label15, "Label15", 144, 32, &TYelkBox::ComboBox13, "ComboBox13", 160},
}};

struct OptionBox {
    plat::TCheckBox* TYelkBox::*member;
    const char* name;
    int top, phrase;
};

constexpr std::array<OptionBox, 3> energyBoxes{{
    {&TYelkBox::CheckBox3, "CheckBox3", 44, 46},
    {&TYelkBox::CheckBox4, "CheckBox4", 64, 47},
    {&TYelkBox::CheckBox2, "CheckBox2", 224, 45},
}};

struct FlagPicture {
    plat::TImage* TYelkBox::*member;
    const char* name;
    int left;
    art::Flag flag;
    const char* hint;
};

constexpr std::array<FlagPicture, 4> flags{{
    {&TYelkBox::Image35, "Image35", 678, art::Flag::unitedKingdom, "english"},
    {&TYelkBox::Image34, "Image34", 710, art::Flag::germany, "deutsch"},
    {&TYelkBox::Image36, "Image36", 742, art::Flag::france, "français"},
    {&TYelkBox::Image37, "Image37", 774, art::Flag::spain, "español"},
}};

// What follows the store of a picked item.
enum class Then { nothing, mutingList, displayColor, memoryList };

// An option list: how the picked item goes into the settings, and what follows it.
struct OptionList {
    plat::TComboBox* TYelkBox::*box;
    void (*store)(TDeviceOptions&, const plat::TComboBox&, int index);
    Then then;
};

// The value of item `index` in a table of device values; an index outside it stores nothing.
template <std::size_t N>
void pick(const std::array<std::uint8_t, N>& table, int index, std::uint8_t& field) {
    if (index >= 0 && index < static_cast<int>(N)) field = table[static_cast<std::size_t>(index)];
}

std::uint8_t lowByte(int value) {
    return static_cast<std::uint8_t>(value);
}

constexpr std::array<std::int32_t, 3> volumeSteps = {1, 2, 5};

const OptionList optionLists[] = {
    {&TYelkBox::ComboBox2,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) {
         if (i < static_cast<int>(volumeSteps.size()))
             o.volumeStep = volumeSteps[static_cast<std::size_t>(i)];
         o.volumeStepX2 = lowByte(2 * o.volumeStep);
     },
     Then::nothing},
    {&TYelkBox::ComboBox1,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { o.volumeUnit = lowByte(i); },
     Then::mutingList},
    {&TYelkBox::ComboBox5,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) {
         o.mutingDifference = lowByte((i + 1) * 20);
     },
     Then::nothing},
    // The number written in the item counts, not its position.
    {&TYelkBox::ComboBox10,
     [](TDeviceOptions& o, const plat::TComboBox& box, int i) {
         const std::string& text = box.Item(i);
         int value = 0;
         const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
         if (error == std::errc() && end == text.data() + text.size())
             o.encoderResolution = lowByte(value);
     },
     Then::nothing},
    {&TYelkBox::ComboBox7,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { o.fadeMode = lowByte(i); },
     Then::nothing},
    {&TYelkBox::ComboBox6,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) {
         pick(brightnessTable, i, o.brightness);
     },
     Then::displayColor},
    {&TYelkBox::ComboBox8,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) {
         pick(textTimeTable, i, o.textRemainTime);
     },
     Then::nothing},
    {&TYelkBox::ComboBox12,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { pick(timerTable, i, o.standbyAfter); },
     Then::nothing},
    {&TYelkBox::ComboBox9,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { pick(timerTable, i, o.powerOffAfter); },
     Then::nothing},
    {&TYelkBox::ComboBox13,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { o.afterPowerOn = lowByte(i); },
     Then::nothing},
    {&TYelkBox::ComboBox3,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { o.rc5Address = lowByte(i); },
     Then::nothing},
    {&TYelkBox::ComboBox14,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { o.memoryCount = lowByte(i + 1); },
     Then::memoryList},
    {&TYelkBox::ComboBoxH1,
     [](TDeviceOptions& o, const plat::TComboBox&, int i) { o.debugLevel = lowByte(i); },
     Then::nothing},
};

// An option flag: the value it stores when checked, and the device picture that it swaps
// (the one shown while checked, the one shown while clear).
struct OptionFlag {
    plat::TCheckBox* TYelkBox::*box;
    std::uint8_t TDeviceOptions::*flag;
    std::uint8_t value;
    plat::TImage* TYelkBox::*shownWhenChecked;
    plat::TImage* TYelkBox::*shownWhenClear;
};

constexpr std::array<OptionFlag, 4> optionFlags{{
    {&TYelkBox::CheckBox2, &TDeviceOptions::buttonLightOffFlag, 2, &TYelkBox::Image11,
     &TYelkBox::Image10},
    {&TYelkBox::CheckBox3, &TDeviceOptions::fullOffFlag, 4, &TYelkBox::Image12, &TYelkBox::Image13},
    {&TYelkBox::CheckBox4, &TDeviceOptions::countdownFlag, 8, nullptr, nullptr},
    {&TYelkBox::CheckBox5, &TDeviceOptions::autoUploadFlag, 16, nullptr, nullptr},
}};

} // namespace

void TYelkBox::CreateOptionControls() {
    plat::TPanel& panel = *Panel1;
    const plat::TFont text = tahoma(11);
    auto addGroup = [&](const char* name, int left, int top, int width, int height, int caption) {
        auto& g = add<plat::TGroupBox>(panel, name, left, top, width, height);
        g.setFont(tahoma(11, true));
        g.setCaption(placeholder(caption));
        return &g;
    };
    auto addRows = [&](plat::TGroupBox& group, const auto& rows, int left) {
        for (const LabelledList& r : rows) {
            auto& label = add<plat::TLabel>(group, r.labelName, left, r.labelTop);
            label.setFont(text);
            label.setCaption(placeholder(r.phrase));
            this->*r.label = &label;
            auto& list = add<plat::TComboBox>(group, r.listName, left, r.listTop, 120, 21);
            list.setFont(text);
            this->*r.list = &list;
        }
    };

    GroupBox3 = addGroup("GroupBox3", 516, 148, 140, 292, 6);
    addRows(*GroupBox3, volumeRows, 4);

    GroupBox1 = addGroup("GroupBox1", 354, 148, 152, 292, 3);
    addRows(*GroupBox1, energyRows, 8);
    for (const OptionBox& b : energyBoxes) {
        // As wide as its caption in the current language.
        auto& box = add<plat::TCheckBox>(*GroupBox1, b.name, 8, b.top, -1, 17);
        box.setFont(text);
        box.setCaption(placeholder(b.phrase));
        this->*b.member = &box;
    }
    Bevel1 = &add<plat::TBevel>(*GroupBox1, "Bevel1", 8, 195, 121, 2);
    Bevel1->setShape(plat::TBevelShape::bsTopLine);
    Label16 = &add<plat::TLabel>(*GroupBox1, "Label16", 8, 206);
    Label16->setFont(text);
    Label16->setCaption(placeholder(28));

    GroupBox2 = addGroup("GroupBox2", 8, 442, 336, 65, 5);
    Label10 = &add<plat::TLabel>(*GroupBox2, "Label10", 8, 0);
    ComboBox6 = &add<plat::TComboBox>(*GroupBox2, "ComboBox6", 8, 15, 100, 21);
    Label11 = &add<plat::TLabel>(*GroupBox2, "Label11", 116, 0);
    ColorBox1 = &add<plat::TColorBox>(*GroupBox2, "ColorBox1", 116, 15, 100, 22);
    Label12 = &add<plat::TLabel>(*GroupBox2, "Label12", 224, 0);
    ComboBox8 = &add<plat::TComboBox>(*GroupBox2, "ComboBox8", 224, 15, 100, 21);
    Label10->setCaption(placeholder(24));
    Label11->setCaption(placeholder(25));
    Label12->setCaption(placeholder(26));
    for (plat::TControl* c : GroupBox2->Children())
        c->setFont(text);

    GroupBox5 = addGroup("GroupBox5", 352, 442, 152, 65, 9);
    Label17 = &add<plat::TLabel>(*GroupBox5, "Label17", 8, 0);
    Label17->setFont(text);
    Label17->setCaption(placeholder(39));
    ComboBox3 = &add<plat::TComboBox>(*GroupBox5, "ComboBox3", 9, 15, 120, 21);
    ComboBox3->setFont(text);
    ComboBox3->AddItem("");
    // Service control on the caption line, shown on demand.
    CheckBox1 = &add<plat::TCheckBox>(*GroupBox5, "CheckBox1", 72, -4, -1, 17);
    CheckBox1->setFont(text);
    CheckBox1->setCaption("Routing");
    CheckBox1->Hide();

    for (const FlagPicture& f : flags) {
        auto& image = add<plat::TImage>(panel, f.name, f.left, 348, 21, 15);
        image.setPicture(art::flag(f.flag).get());
        image.setHandCursor(true);
        image.setHint(f.hint);
        this->*f.member = &image;
    }

    // Front views: one picture of each pair shows, as the energy options decide.
    auto addFront = [&](const char* name, int top, const art::Pixbuf& picture, bool visible) {
        auto& image = add<plat::TImage>(panel, name, 672, top, 128, 32);
        image.setPicture(picture.get());
        image.setHandCursor(true);
        image.setVisible(visible);
        return &image;
    };
    Image12 = addFront("Image12", 380, art::preampFront(false), false);
    Image13 = addFront("Image13", 380, art::preampFront(true), true);
    Image10 = addFront("Image10", 412, art::switchBoxFront(true), true);
    Image11 = addFront("Image11", 412, art::switchBoxFront(false), false);

    CheckBox5 = &add<plat::TCheckBox>(panel, "CheckBox5", 672, 452, 124, 17);
    CheckBox5->setFont(verdana(9));
    CheckBox5->setCaption("AutoUpload->GrivI");
    CheckBox5->setChecked(true);

    auto addCommand = [&](const char* name, int left, const art::Pixbuf& glyph, int hint) {
        auto& b = add<plat::TSpeedButton>(panel, name, left, 464, 30, 30);
        b.setFlat(false);
        b.setGlyphs(glyph.get());
        b.setHint(placeholder(hint));
        return &b;
    };
    SpeedButton5 = addCommand("SpeedButton5", 528, art::loadGlyph(), 40);
    SpeedButton6 = addCommand("SpeedButton6", 571, art::saveGlyph(), 41);
    SpeedButton7 = addCommand("SpeedButton7", 610, art::printerGlyph(16), 42);

    ComboBoxH1 = &add<plat::TComboBox>(panel, "ComboBoxH1", 688, 478, 89, 24);
    ComboBoxH1->setItems({"NoDebugInfo", "DebugLevel1", "DebugLevel2"});
    ComboBoxH1->setItemIndex(0);
    ComboBoxH1->Hide();

    // An invisible spot over the corner of the channel group; created last so that it lies on
    // top and receives its double clicks.
    Image41 = &add<plat::TImage>(panel, "Image41", 341, 140, 24, 24);

    ConnectOptionHandlers();
}

void TYelkBox::ConnectOptionHandlers() {
    for (std::size_t i = 0; i < std::size(optionLists); ++i)
        (this->*optionLists[i].box)->OnChange = [this, i](plat::TObject*) { OptionListChange(i); };
    for (std::size_t i = 0; i < optionFlags.size(); ++i)
        (this->*optionFlags[i].box)->OnChange = [this, i](plat::TObject*) { OptionFlagChange(i); };
    ColorBox1->OnChange = [this](plat::TObject* sender) { ColorBox1Change(sender); };
    CheckBox1->OnChange = [this](plat::TObject* sender) { CheckBox1Change(sender); };
    Image41->OnDblClick = [this](plat::TObject* sender) { Image41DblClick(sender); };
}

void TYelkBox::OptionListChange(std::size_t list) {
    const OptionList& o = optionLists[list];
    const plat::TComboBox& box = *(this->*o.box);
    const int index = box.ItemIndex();
    // Only a picked item is stored: the box takes typed text only as the pick of an item.
    if (index < 0) return;
    o.store(settings.deviceOptions, box, index);
    switch (o.then) {
    case Then::nothing:
        break;
    case Then::mutingList:
        RebuildMutingList();
        break;
    case Then::displayColor:
        ShowDisplayColor();
        break;
    case Then::memoryList:
        FillMemoryList();
        break;
    }
}

void TYelkBox::ShowDisplayColor() {
    const bool off = ComboBox6->ItemIndex() == 0;
    ColorBox1->setEnabled(!off);
    // The stored colour stays while the display is off and comes back with it.
    ColorBox1->setItemIndex(off ? 0 : settings.deviceOptions.displayColor);
}

void TYelkBox::ColorBox1Change(plat::TObject*) {
    const int index = ColorBox1->ItemIndex();
    if (index >= 0) settings.deviceOptions.displayColor = lowByte(index);
}

// The flag is written first, then the device picture follows it.
void TYelkBox::OptionFlagChange(std::size_t box) {
    const OptionFlag& f = optionFlags.at(box);
    const bool checked = (this->*f.box)->Checked();
    settings.deviceOptions.*f.flag = checked ? f.value : 0;
    if (!f.shownWhenChecked) return;
    plat::TImage* going = this->*(checked ? f.shownWhenClear : f.shownWhenChecked);
    plat::TImage* coming = this->*(checked ? f.shownWhenChecked : f.shownWhenClear);
    going->Hide();
    coming->Show();
}

void TYelkBox::CheckBox1Change(plat::TObject*) {
    const bool checked = CheckBox1->Checked();
    settings.deviceOptions.irRoutingEnabled = checked ? 1 : 0;
    IRouteBox->setVisible(checked);
}

void TYelkBox::Image41DblClick(plat::TObject*) {
    ComboBoxH1->setVisible(!ComboBoxH1->Visible());
    CheckBox1->setVisible(!CheckBox1->Visible());
}

} // namespace yelk
