// The global options: volume, energy, display and remote control groups, the device pictures,
// the file and report buttons and the hidden service controls. What each option stores, and
// how, is its row in globalOptions (SettingsFile/GlobalOptions.h).
#include "MainWindow/YelkBox.h"

#include <array>

#include "Pictures/Artwork.h"
#include "RouteIt/IRouteBox.h"
#include "SettingsFile/Settings.h"

namespace yelk {

namespace {

// A caption above an option list.
struct LabelledList {
    // Member pointers into TYelkBox, through which CreateOptionControls stores the created label
    // and list; both tops are measured within the group.
    plat::TLabel* TYelkBox::*label;
    const char* labelName;
    int labelTop;
    plat::TComboBox* TYelkBox::*list;
    const char* listName;
    int listTop;
};

// Rows lie 48 pixels apart, each list 16 below its label.
constexpr std::array<LabelledList, 5> volumeRows{{
    {&TYelkBox::Label5, "Label5", 0, &TYelkBox::ComboBox2, "ComboBox2", 16},
    {&TYelkBox::Label6, "Label6", 48, &TYelkBox::ComboBox1, "ComboBox1", 64},
    {&TYelkBox::Label7, "Label7", 96, &TYelkBox::ComboBox5, "ComboBox5", 112},
    {&TYelkBox::Label8, "Label8", 144, &TYelkBox::ComboBox10, "ComboBox10", 160},
    {&TYelkBox::Label9, "Label9", 192, &TYelkBox::ComboBox7, "ComboBox7", 208},
}};

// The gap between tops 16 and 96 holds CheckBox3 and CheckBox4 at 44 and 64, and ComboBox13 at 160
// ends above the bevel at 195.
constexpr std::array<LabelledList, 3> energyRows{{
    {&TYelkBox::Label13, "Label13", 0, &TYelkBox::ComboBox12, "ComboBox12", 16},
    {&TYelkBox::Label14, "Label14", 96, &TYelkBox::ComboBox9, "ComboBox9", 112},
    {&TYelkBox::Label15, "Label15", 144, &TYelkBox::ComboBox13, "ComboBox13", 160},
}};

// A check box member with its name and top; its width follows its caption.
struct OptionBox {
    plat::TCheckBox* TYelkBox::*member;
    const char* name;
    int top;
};

// CheckBox2 at 224 sits under Label16 (206) below the bevel, apart from the other two boxes.
constexpr std::array<OptionBox, 3> energyBoxes{{
    {&TYelkBox::CheckBox3, "CheckBox3", 44},
    {&TYelkBox::CheckBox4, "CheckBox4", 64},
    {&TYelkBox::CheckBox2, "CheckBox2", 224},
}};

} // namespace

// Handlers are connected only at the end, so controls filled or checked during creation, such as
// ComboBoxH1 and CheckBox5, store nothing through StoreOption.
void TYelkBox::CreateOptionControls() {
    plat::TPanel& panel = *Panel1;
    const plat::TFont text = tahoma(11);
    // Group captions are bold; everything inside them uses the plain font text.
    auto addGroup = [&](const char* name, int left, int top, int width, int height) {
        auto& g = add<plat::TGroupBox>(panel, name, left, top, width, height);
        g.setFont(tahoma(11, true));
        return &g;
    };
    // Generic, so it takes either row table; each row adds a label and a 120-wide list at the same
    // left edge and stores both through the row's member pointers.
    auto addRows = [&](plat::TGroupBox& group, const auto& rows, int left) {
        for (const LabelledList& r : rows) {
            auto& label = add<plat::TLabel>(group, r.labelName, left, r.labelTop);
            label.setFont(text);
            this->*r.label = &label;
            auto& list = add<plat::TComboBox>(group, r.listName, left, r.listTop, 120, 21);
            list.setFont(text);
            this->*r.list = &list;
        }
    };

    GroupBox3 = addGroup("GroupBox3", 516, 148, 140, 292);
    addRows(*GroupBox3, volumeRows, 4);

    GroupBox1 = addGroup("GroupBox1", 354, 148, 152, 292);
    addRows(*GroupBox1, energyRows, 8);
    for (const OptionBox& b : energyBoxes) {
        // As wide as its caption in the current language.
        auto& box = add<plat::TCheckBox>(*GroupBox1, b.name, 8, b.top, -1, 17);
        box.setFont(text);
        this->*b.member = &box;
    }
    Bevel1 = &add<plat::TBevel>(*GroupBox1, "Bevel1", 8, 195, 121, 2);
    Bevel1->setShape(plat::TBevelShape::bsTopLine);
    Label16 = &add<plat::TLabel>(*GroupBox1, "Label16", 8, 206);
    Label16->setFont(text);

    GroupBox2 = addGroup("GroupBox2", 8, 442, 336, 65);
    Label10 = &add<plat::TLabel>(*GroupBox2, "Label10", 8, 0);
    ComboBox6 = &add<plat::TComboBox>(*GroupBox2, "ComboBox6", 8, 15, 100, 21);
    Label11 = &add<plat::TLabel>(*GroupBox2, "Label11", 116, 0);
    ColorBox1 = &add<plat::TColorBox>(*GroupBox2, "ColorBox1", 116, 15, 100, 22);
    Label12 = &add<plat::TLabel>(*GroupBox2, "Label12", 224, 0);
    ComboBox8 = &add<plat::TComboBox>(*GroupBox2, "ComboBox8", 224, 15, 100, 21);
    // Sets the font on every child of GroupBox2 at once instead of control by control.
    for (plat::TControl* c : GroupBox2->Children())
        c->setFont(text);

    GroupBox5 = addGroup("GroupBox5", 352, 442, 152, 65);
    Label17 = &add<plat::TLabel>(*GroupBox5, "Label17", 8, 0);
    Label17->setFont(text);
    ComboBox3 = &add<plat::TComboBox>(*GroupBox5, "ComboBox3", 9, 15, 120, 21);
    ComboBox3->setFont(text);
    ComboBox3->AddItem("");
    // Service control on the caption line, shown on demand.
    CheckBox1 = &add<plat::TCheckBox>(*GroupBox5, "CheckBox1", 72, -4, -1, 17);
    CheckBox1->setFont(text);
    CheckBox1->setCaption("Routing");
    CheckBox1->Hide();

    CreateLanguageFlags();

    // Front views: one picture of each pair shows, as the energy options decide.
    auto addFront = [&](const char* name, int top, const art::Pixbuf& picture, bool visible) {
        auto& image = add<plat::TImage>(panel, name, 672, top, 128, 32);
        image.setPicture(picture.get());
        image.setHandCursor(true);
        image.setVisible(visible);
        return &image;
    };
    // Each pair shares one place and only the one passed visible shows at start, preampFront(true)
    // and switchBoxFront(true); StoreOption swaps them later.
    Image12 = addFront("Image12", 380, art::preampFront(false), false);
    Image13 = addFront("Image13", 380, art::preampFront(true), true);
    Image10 = addFront("Image10", 412, art::switchBoxFront(true), true);
    Image11 = addFront("Image11", 412, art::switchBoxFront(false), false);

    CheckBox5 = &add<plat::TCheckBox>(panel, "CheckBox5", 672, 452, 124, 17);
    CheckBox5->setFont(verdana(9));
    CheckBox5->setCaption("AutoUpload->GrivI");
    CheckBox5->setChecked(true);

    auto addCommand = [&](const char* name, int left, const art::Pixbuf& glyph) {
        auto& b = add<plat::TSpeedButton>(panel, name, left, 464, 30, 30);
        b.setFlat(false);
        b.setGlyphs(glyph.get());
        return &b;
    };
    // The three command buttons are 30 by 30 at y 464; their clicks are connected elsewhere, not
    // in ConnectOptionHandlers.
    SpeedButton5 = addCommand("SpeedButton5", 528, art::loadGlyph());
    SpeedButton6 = addCommand("SpeedButton6", 571, art::saveGlyph());
    SpeedButton7 = addCommand("SpeedButton7", 610, art::printerGlyph(16));

    ComboBoxH1 = &add<plat::TComboBox>(panel, "ComboBoxH1", 688, 478, 89, 24);
    // The debug level list is filled and set to item 0 while hidden; a double click on Image41
    // shows it.
    FillOption(TOption::debugLevel);
    ComboBoxH1->setItemIndex(0);
    ComboBoxH1->Hide();

    // An invisible spot over the corner of the channel group; created last so that it lies on
    // top and receives its double clicks.
    Image41 = &add<plat::TImage>(panel, "Image41", 341, 140, 24, 24);

    ConnectOptionHandlers();
}

// handler turns a member function pointer into a callback bound to this, so each line below names
// only the control and its method.
void TYelkBox::ConnectOptionHandlers() {
    auto handler = [this](void (TYelkBox::*h)(plat::TObject*)) {
        return [this, h](plat::TObject* sender) { (this->*h)(sender); };
    };
    ComboBox2->OnChange = handler(&TYelkBox::ComboBox2Change);
    ComboBox1->OnChange = handler(&TYelkBox::ComboBox1Change);
    ComboBox5->OnChange = handler(&TYelkBox::ComboBox5Change);
    ComboBox10->OnChange = handler(&TYelkBox::ComboBox10Change);
    ComboBox7->OnChange = handler(&TYelkBox::ComboBox7Change);
    ComboBox6->OnChange = handler(&TYelkBox::ComboBox6Change);
    ColorBox1->OnChange = handler(&TYelkBox::ColorBox1Change);
    ComboBox8->OnChange = handler(&TYelkBox::ComboBox8Change);
    ComboBox12->OnChange = handler(&TYelkBox::ComboBox12Change);
    ComboBox9->OnChange = handler(&TYelkBox::ComboBox9Change);
    ComboBox13->OnChange = handler(&TYelkBox::ComboBox13Change);
    ComboBox3->OnChange = handler(&TYelkBox::ComboBox3Change);
    ComboBox14->OnChange = handler(&TYelkBox::ComboBox14Change);
    ComboBoxH1->OnChange = handler(&TYelkBox::ComboBoxH1Change);
    CheckBox3->OnChange = handler(&TYelkBox::CheckBox3Change);
    CheckBox4->OnChange = handler(&TYelkBox::CheckBox4Change);
    CheckBox2->OnChange = handler(&TYelkBox::CheckBox2Change);
    CheckBox5->OnChange = handler(&TYelkBox::CheckBox5Change);
    CheckBox1->OnChange = handler(&TYelkBox::CheckBox1Change);
    Image41->OnDblClick = handler(&TYelkBox::Image41DblClick);
}

// Each change handler hands its option to StoreOption, which reads the control's shown position
// and picks the follow-up from the option's row.
void TYelkBox::ComboBox2Change(plat::TObject*) {
    StoreOption(TOption::volumeStep);
}
void TYelkBox::ComboBox1Change(plat::TObject*) {
    StoreOption(TOption::volumeUnit);
}
void TYelkBox::ComboBox5Change(plat::TObject*) {
    StoreOption(TOption::mutingDifference);
}
void TYelkBox::ComboBox10Change(plat::TObject*) {
    StoreOption(TOption::encoderResolution);
}
void TYelkBox::ComboBox7Change(plat::TObject*) {
    StoreOption(TOption::fadeMode);
}
void TYelkBox::ComboBox6Change(plat::TObject*) {
    StoreOption(TOption::brightness);
}
void TYelkBox::ColorBox1Change(plat::TObject*) {
    StoreOption(TOption::displayColor);
}
void TYelkBox::ComboBox8Change(plat::TObject*) {
    StoreOption(TOption::textRemainTime);
}
void TYelkBox::ComboBox12Change(plat::TObject*) {
    StoreOption(TOption::standbyAfter);
}
void TYelkBox::ComboBox9Change(plat::TObject*) {
    StoreOption(TOption::powerOffAfter);
}
void TYelkBox::ComboBox13Change(plat::TObject*) {
    StoreOption(TOption::afterPowerOn);
}
void TYelkBox::ComboBox3Change(plat::TObject*) {
    StoreOption(TOption::rc5Address);
}
void TYelkBox::ComboBox14Change(plat::TObject*) {
    StoreOption(TOption::memoryCount);
}
void TYelkBox::ComboBoxH1Change(plat::TObject*) {
    StoreOption(TOption::debugLevel);
}
void TYelkBox::CheckBox3Change(plat::TObject*) {
    StoreOption(TOption::fullOff);
}
void TYelkBox::CheckBox4Change(plat::TObject*) {
    StoreOption(TOption::countdown);
}
void TYelkBox::CheckBox2Change(plat::TObject*) {
    StoreOption(TOption::buttonLightOff);
}
void TYelkBox::CheckBox5Change(plat::TObject*) {
    StoreOption(TOption::autoUpload);
}
void TYelkBox::CheckBox1Change(plat::TObject*) {
    StoreOption(TOption::irRouting);
}

// Lists and colour lists give their item index (-1 with nothing picked); check boxes give 1 when
// checked and 0 otherwise. A kind outside these three ends at -1.
int TYelkBox::ShownPosition(TOption option) const {
    const TGlobalOption& o = globalOption(option);
    switch (o.kind) {
    case TControlKind::list:
        return Control<plat::TComboBox>(o.control).ItemIndex();
    case TControlKind::colorList:
        return Control<plat::TColorBox>(o.control).ItemIndex();
    case TControlKind::checkBox:
        return Control<plat::TCheckBox>(o.control).Checked() ? 1 : 0;
    }
    return -1;
}

// unitPosition comes from ComboBox1's shown item, not from settings, so refilled texts follow the
// unit on screen; debug is true for any non-zero debugLevel.
TItemContext TYelkBox::ItemContext() const {
    return {.language = settings.deviceOptions.language,
            .unitPosition = ComboBox1->ItemIndex(),
            .debug = settings.deviceOptions.debugLevel != 0};
}

// The field first, then what follows it: a list or picture that shows the new value. A list
// without a picked item stores nothing: the box takes typed text only as the pick of an item.
void TYelkBox::StoreOption(TOption option) {
    const TGlobalOption& o = globalOption(option);
    const int position = ShownPosition(option);
    // When StoreItem reports that nothing was stored, no follow-up runs.
    if (!StoreItem(o, position, settings.deviceOptions)) return;
    // For check boxes position 1 means checked; a list at item 1 also gives true, but only the
    // front picture and routing cases use it.
    const bool checked = position == 1;
    // The device picture that goes is hidden before the one that comes is shown.
    auto swap = [checked](plat::TImage* whileChecked, plat::TImage* whileClear) {
        (checked ? whileClear : whileChecked)->Hide();
        (checked ? whileChecked : whileClear)->Show();
    };
    // The option's then field picks the follow-up: for example a changed ComboBox14 refills the
    // memory list so its rows match the new memoryCount.
    switch (o.then) {
    case TThen::nothing:
    case TThen::volumeStep:
        break;
    case TThen::mutingList:
        FillOption(TOption::mutingDifference);
        break;
    case TThen::displayColor:
        ShowDisplayColor();
        break;
    case TThen::memoryList:
        FillMemoryList();
        break;
    case TThen::channelList:
        // FillChannelList puts the selection on row 0, and ListBox1Click then shows that channel.
        FillChannelList();
        ListBox1Click(nullptr);
        break;
    case TThen::preampFront:
        // Checked shows Image12 and hides Image13, cleared does the reverse; for the switch box,
        // checked shows Image11 and hides Image10.
        swap(Image12, Image13);
        break;
    case TThen::switchBoxFront:
        swap(Image11, Image10);
        break;
    case TThen::routingWindow:
        // The routing window shows while the box is checked and hides when it is cleared.
        IRouteBox->setVisible(checked);
        break;
    }
}

void TYelkBox::ShowDisplayColor() {
    // Brightness item 0 counts as display off: the colour list is disabled and shows item 0. Any
    // other brightness enables it and shows the stored displayColor, so 3 selects the fourth
    // colour.
    const bool off = ComboBox6->ItemIndex() == 0;
    ColorBox1->setEnabled(!off);
    // The stored colour stays while the display is off and comes back with it.
    ColorBox1->setItemIndex(off ? 0 : settings.deviceOptions.displayColor);
}

// Both service controls flip together; as both start hidden, they show and hide as a pair.
void TYelkBox::Image41DblClick(plat::TObject*) {
    ComboBoxH1->setVisible(!ComboBoxH1->Visible());
    CheckBox1->setVisible(!CheckBox1->Visible());
}

} // namespace yelk
