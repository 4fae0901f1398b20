// What a user sees and what a file holds, compared whole with files captured from a known good
// build: the saved bytes, the report page in every language, and the state of every control of
// every window. A change to the editor's structure must leave all of them as they are; a change
// meant to alter them rewrites the files with YELK_WRITE_GOLDEN=1 and shows the difference in review.

#include "EditorFixture.h"

#include "LanguageTexts/LanguageTexts.h"
#include "PrintIt/ReportText.h"

#include <cstdlib>
#include <sstream>

namespace yelk::test {
namespace {

const std::filesystem::path goldenDir = YELK_GOLDEN_DIR;

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Compares `actual` with the golden file `name`, or writes it when asked to.
void expectGoldenFile(const std::string& name, const std::string& actual) {
    const std::filesystem::path file = goldenDir / name;
    if (std::getenv("YELK_WRITE_GOLDEN")) {
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string expected = readWhole(file);
    if (expected == actual) return;
    // The first differing line says more than two pages of text.
    std::istringstream e(expected), a(actual);
    std::string el, al;
    int line = 1;
    while (std::getline(e, el) && std::getline(a, al) && el == al)
        ++line;
    ADD_FAILURE() << name << " differs from line " << line << ":\n  golden: " << el
                  << "\n  now:    " << al;
}

std::string quoted(const std::string& s) {
    return '"' + s + '"';
}

std::string joined(const std::vector<std::string>& items) {
    std::string s = "[";
    for (const std::string& item : items)
        s += quoted(item) + ",";
    return s + "]";
}

// One line per control: what it is, where, and every state a user can see or change.
void dump(std::ostream& out, const plat::TControl& c, int depth) {
    out << std::string(2 * depth, ' ') << c.Name() << " " << c.ClassName() << " @" << c.Left()
        << "," << c.Top() << " " << c.Width() << "x" << c.Height() << (c.Visible() ? "" : " hidden")
        << (c.Enabled() ? "" : " disabled") << " tag=" << c.Tag() << " color=" << c.Color()
        << " font=" << quoted(c.Font().pangoDescription()) << "/" << c.FontColor();
    if (!c.Hint().empty()) out << " hint=" << quoted(c.Hint());
    if (auto* g = dynamic_cast<const plat::TGroupBox*>(&c)) out << " caption=" << quoted(g->Caption());
    if (auto* l = dynamic_cast<const plat::TLabel*>(&c)) out << " caption=" << quoted(l->Caption());
    if (auto* e = dynamic_cast<const plat::TEdit*>(&c))
        out << " text=" << quoted(e->Text()) << (e->ReadOnly() ? " readonly" : "") << " max="
            << e->MaxLength();
    if (auto* b = dynamic_cast<const plat::TComboBox*>(&c))
        out << " index=" << b->ItemIndex() << " text=" << quoted(b->Text())
            << " rows=" << b->DropDownCount() << " items=" << joined(b->Items());
    if (auto* b = dynamic_cast<const plat::TColorBox*>(&c)) {
        std::vector<std::string> names;
        for (int i = 0; i < b->Count(); ++i)
            names.push_back(b->Item(i));
        out << " index=" << b->ItemIndex() << " items=" << joined(names);
    }
    if (auto* b = dynamic_cast<const plat::TCheckBox*>(&c))
        out << " caption=" << quoted(b->Caption()) << (b->Checked() ? " checked" : "");
    if (auto* l = dynamic_cast<const plat::TListBox*>(&c)) {
        std::vector<std::string> items;
        for (int i = 0; i < l->Count(); ++i)
            items.push_back(l->Item(i));
        out << " index=" << l->ItemIndex() << " items=" << joined(items);
    }
    if (auto* b = dynamic_cast<const plat::TButton*>(&c))
        out << " caption=" << quoted(b->Caption()) << " result=" << b->ModalResult();
    if (auto* b = dynamic_cast<const plat::TSpeedButton*>(&c))
        out << " group=" << b->GroupIndex() << (b->AllowAllUp() ? " allowallup" : "")
            << (b->Down() ? " down" : "");
    if (auto* s = dynamic_cast<const plat::TShape*>(&c))
        out << " brush=" << s->BrushColor() << " pen=" << s->PenColor();
    if (auto* t = dynamic_cast<const plat::TTrackBar*>(&c))
        out << " range=" << t->Min() << ".." << t->Max() << " position=" << t->Position();
    if (auto* s = dynamic_cast<const plat::TSpinEdit*>(&c))
        out << " range=" << s->Min() << ".." << s->Max() << " value=" << s->Value();
    out << "\n";
    if (auto* w = dynamic_cast<const plat::TWinControl*>(&c))
        for (const plat::TControl* child : w->Children())
            dump(out, *child, depth + 1);
}

class Golden : public Editor {
  protected:
    // The test's own folder, which file names in captions and on the page include, is named
    // alike in every run.
    void expectGolden(const std::string& name, std::string actual) const {
        const std::string folder = dir.string();
        for (std::size_t at = actual.find(folder); at != std::string::npos;
             at = actual.find(folder, at))
            actual.replace(at, folder.size(), "<test folder>");
        expectGoldenFile(name, actual);
    }

    std::string controls() {
        settle();
        std::ostringstream out;
        for (const plat::TForm* form : windows->CreationOrder()) {
            out << "form " << form->Name() << " " << quoted(form->Caption())
                << (form->Visible() ? "" : " hidden") << " color=" << form->Color() << "\n";
            for (const plat::TControl* child : form->Children())
                dump(out, *child, 1);
        }
        return out.str();
    }

    std::string report() {
        OnModal([](GtkWidget*) {
            settle();
            PrintBox->BitBtn1.Click();
        });
        YelkBox->SpeedButton7->Click();
        return report::reportText;
    }

    // The four languages in the order of their flags, each with its report and controls.
    void expectEveryLanguage(const std::string& prefix) {
        const std::pair<const char*, plat::TImage*> flags[] = {{"en", YelkBox->Image35},
                                                                {"de", YelkBox->Image34},
                                                                {"fr", YelkBox->Image36},
                                                                {"es", YelkBox->Image37}};
        for (const auto& [language, flag] : flags) {
            userClick(flag->Widget());
            settle();
            expectGolden(prefix + "-report-" + language + ".html", report());
            expectGolden(prefix + "-controls-" + language + ".txt", controls());
        }
    }
};

TEST_F(Golden, UntouchedControls) {
    Start();
    expectGolden("default-controls-start.txt", controls());
    expectGolden("default.kfg", saveWithButton(path("default.kfg")));
    expectEveryLanguage("default");
}

// Every global option picked by the user to an item other than its start item, the flags and
// the hidden service controls included, then saved.
TEST_F(Golden, EveryOptionChanged) {
    Start();
    userClick(YelkBox->Image41->Widget(), true);
    settle();
    userPick(*YelkBox->ComboBoxH1, 1);
    userTick(*YelkBox->CheckBox1, true);
    settle();
    // A debug level shows the encoder's two high resolutions only after a language switch.
    userClick(YelkBox->Image36->Widget());
    settle();
    const std::pair<plat::TControl*, int> picks[] = {
        {YelkBox->ComboBox2, 2},  {YelkBox->ComboBox1, 4},  {YelkBox->ComboBox5, 5},
        {YelkBox->ComboBox10, 7}, {YelkBox->ComboBox7, 2},  {YelkBox->ComboBox6, 3},
        {YelkBox->ColorBox1, 9},  {YelkBox->ComboBox8, 0},  {YelkBox->ComboBox12, 6},
        {YelkBox->ComboBox9, 3},  {YelkBox->ComboBox13, 2}, {YelkBox->ComboBox3, 7},
        {YelkBox->ComboBox14, 2}, {YelkBox->ComboBox4, 5},
    };
    for (const auto& [box, item] : picks) {
        userPick(*box, item);
        settle();
    }
    for (plat::TCheckBox* box :
         {YelkBox->CheckBox2, YelkBox->CheckBox3, YelkBox->CheckBox4, YelkBox->CheckBox5})
        userToggle(*box);
    userTick(IRouteBox->CheckBox(3), true);
    settle();
    expectGolden("options-controls.txt", controls());
    expectGolden("options.kfg", saveWithButton(path("options.kfg")));
    expectEveryLanguage("options");
}

// Values no item stands for, as an older or a damaged file may hold them: how each list shows
// them, what the report then says, and that saving gives them back unchanged.
TEST_F(Golden, LoadedValuesOutsideTheLists) {
    const std::string file = path("odd.kfg");
    writeSettingsFile(file, [](TSettings& s) {
        TDeviceOptions& o = s.deviceOptions;
        o.language = english;
        o.volumeStepX2 = 3;
        o.volumeUnit = 9;
        o.mutingDifference = 30;
        o.brightness = 50;
        o.displayColor = 13;
        o.fadeMode = 7;
        o.textRemainTime = 33;
        o.powerOffAfter = 5;
        o.standbyAfter = 200;
        o.encoderResolution = 85;
        o.afterPowerOn = 4;
        o.rc5Address = 31;
        o.fullOffFlag = 4;
        o.countdownFlag = 8;
        o.switchOffAtStandby = 0x05;
        o.switchOffAtOff = 0x0A;
        o.switchPhase = 0x0C;
    });
    Start(file);
    expectGolden("odd-controls.txt", controls());
    expectGolden("odd-report.html", report());
    expectGolden("odd.kfg", saveWithButton(path("odd-saved.kfg")));
}

} // namespace
} // namespace yelk::test
