// The two colour schemes of the main window: the dark one it opens in and the desktop's own.
#include "MainWindow/YelkBox.h"

#include <string>
#include <vector>

namespace yelk {

namespace {

// The three colours of a scheme.
struct Scheme {
    plat::TColor background; // window, panel, group boxes, labels, zone summaries
    plat::TColor text;       // font colour of every recoloured control
    plat::TColor field;      // combo boxes, colour box, lists, edits
};

constexpr Scheme darkScheme{plat::RGB(64, 64, 80), plat::clWhite, plat::RGB(96, 96, 112)};
constexpr Scheme lightScheme{plat::clBtnFace, plat::clWindowText, plat::clDefault};

enum class Role { unchanged, background, text, field };

plat::TColor colorOf(Role role, const Scheme& scheme) {
    switch (role) {
    case Role::background:
        return scheme.background;
    case Role::text:
        return scheme.text;
    case Role::field:
        return scheme.field;
    case Role::unchanged:
        break;
    }
    return plat::clDefault;
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(prefix + std::to_string(n));
    return names;
}

// One group of controls, recoloured together: its own colour first, then its font colour.
struct Step {
    std::vector<std::string> controls;
    Role own;
    Role font;
    // The combo boxes take the focus one after another as they are recoloured.
    bool focusEach = false;
};

// In this order; the main window itself is named "YelkBox".
const std::vector<Step>& recolourSteps() {
    static const std::vector<Step> steps = {
        {numbered("Label", 1, 24), Role::background, Role::text},
        {numbered("StaticText", 1, 10), Role::background, Role::text},
        {{"YelkBox"}, Role::background, Role::text},
        {{"Panel1"}, Role::background, Role::text},
        {{"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBoxMM",
          "GroupBoxEXX"},
         Role::background,
         Role::text},
        {{"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7",
          "ComboBox8", "ComboBox9", "ComboBox10", "ComboBox12", "ComboBox13", "ComboBox14",
          "ColorBox1"},
         Role::field,
         Role::text,
         true},
        {{"CheckBoxAkt1", "CheckBoxAkt2", "CheckBoxAkt3", "CheckBoxAkt4", "CheckBox1", "CheckBox2",
          "CheckBox3", "CheckBox4", "CheckBox5"},
         Role::unchanged,
         Role::text},
        {{"ListBox1", "ListBox2"}, Role::field, Role::text},
        {{"Edit1", "Edit2", "Edit3", "Edit4", "Edit10", "Edit11", "Edit12", "Edit13", "EditE1",
          "EditE2", "EditE3", "EditE4", "EditE5", "EditE6", "EditE7"},
         Role::field,
         Role::text},
        {{"EditRed", "EditGrn", "EditYel"}, Role::background, Role::text},
        {{"EditAL", "EditAR", "EditBL", "EditBR", "EditCL", "EditCR"}, Role::field, Role::text},
        {{"SpeedButton1C"}, Role::field, Role::unchanged},
    };
    return steps;
}

} // namespace

void TYelkBox::ConnectStyleHandlers() {
    Panel1->OnDblClick = [this](plat::TObject* sender) { Panel1DblClick(sender); };
}

void TYelkBox::SwapStyle() {
    // The scheme shown is read from the panel: nothing else remembers it.
    const Scheme& scheme = Panel1->Color() == darkScheme.background ? lightScheme : darkScheme;
    for (const Step& step : recolourSteps())
        for (const std::string& name : step.controls) {
            plat::TControl& control = name == Name() ? static_cast<plat::TControl&>(*this)
                                                     : Control<plat::TControl>(name);
            if (step.own == Role::unchanged)
                control.setFontColor(colorOf(step.font, scheme));
            else if (step.font == Role::unchanged)
                control.setColor(colorOf(step.own, scheme));
            else
                control.setColors(colorOf(step.own, scheme), colorOf(step.font, scheme));
            if (step.focusEach) control.SetFocus();
        }
    ListBox1->SetFocus();
}

void TYelkBox::Panel1DblClick(plat::TObject*) {
    SwapStyle();
    Invalidate();
}

} // namespace yelk
