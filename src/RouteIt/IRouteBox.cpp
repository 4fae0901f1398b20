#include "RouteIt/IRouteBox.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/Settings.h"

namespace yelk {

TIRouteBox* IRouteBox = nullptr;

namespace {

plat::TFont tahoma(bool bold) {
    return {"Tahoma", 13, bold};
}

// Top of row N's combo boxes.
int rowTop(int row) {
    return 32 + 24 * (row - 1);
}

} // namespace

TIRouteBox::TIRouteBox()
    : TForm("IRouteBox", 556, 483, plat::TBorderStyle::bsSizeable, plat::TPosition::poScreenCenter),
      GroupBox1(add<plat::TGroupBox>(*this, "GroupBox1", 16, 16, 520, 456)),
      StaticText1(add<plat::TStaticText>(GroupBox1, "StaticText1", 120, 8, 100, 17)),
      StaticText2(add<plat::TStaticText>(GroupBox1, "StaticText2", 265, 10, 100, 17)),
      StaticText3(add<plat::TStaticText>(GroupBox1, "StaticText3", 411, 8, 100, 17)) {
    // An ordinary window: besides resizing and closing it can be minimised and maximised.
    setBorderIcons(true, true);
    // The controls take the regular face from the group box as they are created; the group box
    // itself turns bold last, when every control holds the regular face as its own.
    const plat::TFont text = tahoma(false);
    GroupBox1.setFont(text);
    for (plat::TStaticText* t : {&StaticText1, &StaticText2, &StaticText3})
        t->setFont(text);

    std::vector<plat::TControl*> fields, enableBoxes;
    for (int n = 1; n <= routeCount; ++n) {
        const std::string number = std::to_string(n);
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const int top = rowTop(n);
        auto& check =
            add<plat::TCheckBox>(GroupBox1, "CheckBox" + number, 24, top + 2, n < 10 ? 79 : 86, 20);
        auto& command = add<plat::TComboBox>(GroupBox1, "ComboBox" + number, 120, top, 130, 22);
        auto& sub = add<plat::TComboBox>(GroupBox1, "ComboBoxSub" + number, n == 1 ? 264 : 265, top,
                                         123, 22);
        auto& spin = add<plat::TSpinEdit>(GroupBox1, "SpinEdit" + number, 408, top - 2, 70, 24);
        spin.setRange(0, 255);
        for (plat::TControl* c :
             std::initializer_list<plat::TControl*>{&check, &command, &sub, &spin})
            c->setFont(text);
        check.OnChange = [this, n](plat::TObject*) { CheckBoxChange(n); };
        command.OnChange = [this, n](plat::TObject*) { ComboBoxChange(n); };
        sub.OnChange = [this, n](plat::TObject*) { ComboBoxSubChange(n); };
        spin.OnChange = [this, n](plat::TObject*) { SpinEditChange(n); };
        checkBoxes_[i] = &check;
        comboBoxes_[i] = &command;
        subBoxes_[i] = &sub;
        spinEdits_[i] = &spin;
        fields.insert(fields.end(), {&command, &sub, &spin});
        enableBoxes.push_back(&check);
    }
    // Row by row through the values, then down the enable boxes.
    fields.insert(fields.end(), enableBoxes.begin(), enableBoxes.end());
    GroupBox1.setTabOrder(fields);
    GroupBox1.setFont(tahoma(true));

    FormCreate();
}

void TIRouteBox::FormCreate() {
    GroupBox1.setCaption("IR Routing Table");
    StaticText1.setCaption("Yelk Command");
    StaticText2.setCaption("RC5 Subcode");
    StaticText3.setCaption("RC5 Command");
    for (int n = 1; n <= routeCount; ++n) {
        CheckBox(n).setCaption("Route " + std::to_string(n));
        ComboBoxSub(n).Clear();
        ComboBox(n).Clear();
        // All rows offer the same two lists; the later rows show those of the first.
        if (n > 1) {
            ComboBoxSub(n).ShareItems(ComboBoxSub(1));
            ComboBox(n).ShareItems(ComboBox(1));
            continue;
        }
        for (std::string_view name : rc5SystemNames)
            ComboBoxSub(n).AddItem(std::string(name));
        // The last command name stands for "none" and is not offered.
        for (int c = 0; c < irCommandListCount; ++c)
            ComboBox(n).AddItem(std::string(irCommandNames[static_cast<std::size_t>(c)]));
    }
}

void TIRouteBox::Fill() {
    for (int n = 1; n <= routeCount; ++n) {
        const TIRoute& route = settings.irRoutes[n];
        plat::TComboBox& command = ComboBox(n);
        plat::TComboBox& sub = ComboBoxSub(n);
        plat::TSpinEdit& spin = SpinEdit(n);
        if (CheckBox(n).Checked()) {
            spin.setEnabled(true);
            command.setEnabled(true);
            sub.setEnabled(true);
            // A value outside a list selects nothing new: the box keeps what it shows.
            command.setItemIndex(route.routeCmd);
            sub.setItemIndex(route.routeSub);
            spin.setValue(route.routeRc5);
        } else {
            command.setItemIndex(-1);
            sub.setItemIndex(-1);
            spin.setEnabled(false);
            command.setEnabled(false);
            sub.setEnabled(false);
        }
    }
}

// The enable flag is the sign of the command: the command index survives switching off.
void TIRouteBox::CheckBoxChange(int row) {
    std::int32_t& command = settings.irRoutes[row].routeCmd;
    const std::int32_t magnitude = std::abs(command);
    command = CheckBox(row).Checked() ? magnitude : -magnitude;
    Fill();
}

// Only a picked item is stored, so a stray key neither switches the route off nor stores a
// subcode that no list holds.
void TIRouteBox::ComboBoxChange(int row) {
    const int index = ComboBox(row).ItemIndex();
    if (index < 0) return;
    settings.irRoutes[row].routeCmd = index;
}

void TIRouteBox::ComboBoxSubChange(int row) {
    const int index = ComboBoxSub(row).ItemIndex();
    if (index < 0) return;
    settings.irRoutes[row].routeSub = static_cast<std::uint8_t>(index);
}

void TIRouteBox::SpinEditChange(int row) {
    settings.irRoutes[row].routeRc5 = static_cast<std::uint8_t>(SpinEdit(row).Value());
}

} // namespace yelk
