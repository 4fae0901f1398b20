#include "MainWindow/YelkBox.h"

#include "LanguageTexts/LanguageTexts.h"
#include "PrintIt/PrintBox.h"
#include "SettingsFile/Settings.h"

#include <array>
#include <string>
#include <vector>

namespace yelk {

namespace {

struct CaptionPhrase {
    const char* control;
    int phrase;
};

// Every caption that follows the interface language, with its phrase.
constexpr CaptionPhrase captionPhrases[] = {
    {"GroupBox1", 3},    {"GroupBox2", 5},   {"GroupBox3", 6},  {"GroupBox4", 8},  {"GroupBox5", 9},
    {"GroupBoxEXX", 10}, {"GroupBoxMM", 51}, {"Label1", 14},    {"Label2", 15},    {"Label3", 16},
    {"Label4", 17},      {"Label5", 19},     {"Label6", 20},    {"Label7", 21},    {"Label8", 22},
    {"Label9", 23},      {"Label10", 24},    {"Label11", 25},   {"Label12", 26},   {"Label13", 27},
    {"Label14", 33},     {"Label15", 32},    {"Label16", 28},   {"Label17", 39},   {"Label18", 4},
    {"Label19", 76},     {"Label20", 18},    {"Label21", 17},   {"Label22", 75},   {"Label23", 11},
    {"Label24", 12},     {"CheckBox2", 45},  {"CheckBox3", 46}, {"CheckBox4", 47},
};

struct HintPhrase {
    const char* control;
    int phrase;
};
constexpr HintPhrase hintPhrases[] = {
    {"SpeedButton5", 40}, {"SpeedButton6", 41}, {"SpeedButton7", 42}};

// The colours shown beside the display colour items; the last one is the desktop's
// own window background.
const std::array<plat::TColor, 14> colorTable = {plat::RGB(0, 0, 0),       plat::RGB(255, 255, 255),
                                                 plat::RGB(255, 0, 0),     plat::RGB(0, 255, 0),
                                                 plat::RGB(255, 255, 0),   plat::RGB(0, 0, 255),
                                                 plat::RGB(0, 255, 255),   plat::RGB(255, 0, 255),
                                                 plat::RGB(255, 192, 0),   plat::RGB(240, 0, 128),
                                                 plat::RGB(240, 128, 128), plat::RGB(128, 240, 128),
                                                 plat::RGB(128, 128, 240), plat::clWindow};

std::vector<std::string> listItems(TItemList list, int language) {
    std::vector<std::string> items;
    for (int i = 0; i < list.perLanguage; ++i)
        items.emplace_back(listItem(list, language, i));
    return items;
}

std::vector<std::string> valueItems(int first, int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(valueItem(first, i));
    return items;
}

// Rebuilds an option list in place, keeping the selected position where the new
// list has it. Code changes raise no change event, so no setting is touched.
void refill(plat::TComboBox& box, const std::vector<std::string>& items) {
    const int selected = box.ItemIndex();
    box.Clear();
    for (const std::string& item : items)
        box.AddItem(item);
    box.setItemIndex(selected);
}

bool isDefaultMemoryName(int k, std::string_view name) {
    for (int l = 0; l < languageCount; ++l)
        if (name == listItem(defaultMemoryNames, l, k)) return true;
    return false;
}

} // namespace

void TYelkBox::ConnectLanguageHandlers() {
    Image35->OnClick = [this](plat::TObject* sender) { Image35Click(sender); };
    Image34->OnClick = [this](plat::TObject* sender) { Image34Click(sender); };
    Image36->OnClick = [this](plat::TObject* sender) { Image36Click(sender); };
    Image37->OnClick = [this](plat::TObject* sender) { Image37Click(sender); };
}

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

void TYelkBox::ChangeLanguage() {
    const int l = settings.deviceOptions.language;
    auto text = [l](int p) { return std::string(phrase(p, l)); };

    for (const CaptionPhrase& c : captionPhrases) {
        plat::TControl& control = Control<plat::TControl>(c.control);
        if (auto* group = dynamic_cast<plat::TGroupBox*>(&control))
            group->setCaption(text(c.phrase));
        else if (auto* label = dynamic_cast<plat::TLabel*>(&control))
            label->setCaption(text(c.phrase));
        else if (auto* box = dynamic_cast<plat::TCheckBox*>(&control))
            box->setCaption(text(c.phrase));
    }
    for (const HintPhrase& h : hintPhrases)
        Control<plat::TControl>(h.control).setHint(text(h.phrase));

    PrintBox->BitBtn1.setCaption(text(42));
    PrintBox->BitBtn2.setCaption(text(43));

    refill(*ComboBox1, listItems(volumeUnitItems, l));
    refill(*ComboBox2, valueItems(volumeStepItems, 3));
    ComboBox3->setDropDownCount(8);
    refill(*ComboBox3, {rc5SystemNames.begin(), rc5SystemNames.end()});
    refill(*ComboBox4, {numberTexts.begin() + 2, numberTexts.begin() + 11});
    RebuildMutingList();
    refill(*ComboBox6, listItems(brightnessItems, l));
    refill(*ComboBox7, listItems(fadeItems, l));
    refill(*ComboBox8, listItems(textTimeItems, l));
    refill(*ComboBox9, listItems(timerItems, l));
    refill(*ComboBox10,
           valueItems(encoderResolutionItems, settings.deviceOptions.debugLevel != 0 ? 8 : 6));
    {
        const int selected = ColorBox1->ItemIndex();
        ColorBox1->Clear();
        for (int i = 0; i < colorItems.perLanguage; ++i)
            ColorBox1->AddItem(std::string(listItem(colorItems, l, i)), colorTable[i]);
        ColorBox1->setItemIndex(selected);
    }
    refill(*ComboBox12, listItems(timerItems, l));
    refill(*ComboBox13, listItems(powerOnItems, l));
    refill(*ComboBox14, {numberTexts.begin() + 1, numberTexts.begin() + 6});

    for (int k = 0; k < 8; ++k) {
        TShortName& name = settings.memoryName[k];
        if (name.empty() || isDefaultMemoryName(k, name.view()))
            name = listItem(defaultMemoryNames, l, k);
    }
    FillMemoryList();

    swappics();
    swappics();
}

// The muting list speaks the unit that ComboBox1 shows: dB for items 0 to 2 and for no
// selection, percent otherwise.
void TYelkBox::RebuildMutingList() {
    refill(*ComboBox5,
           valueItems(ComboBox1->ItemIndex() < 3 ? mutingDbItems : mutingPercentItems, 6));
}

void TYelkBox::swappics() {
    for (plat::TControl* c : std::initializer_list<plat::TControl*>{
             Image14, Image15, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        c->setVisible(!c->Visible());
}

} // namespace yelk
