#pragma once
// The IR routing window: the 16 infrared routes, each on its own row. Never modal; the main
// window shows and hides it.
//
// Row N (1..16) edits route N: its enable box ("CheckBox" N) carries the sign of routeCmd, its
// command box ("ComboBox" N) the command index, its subcode box ("ComboBoxSub" N) the RC5
// system and its spin edit ("SpinEdit" N) the RC5 command. Every change goes into the settings
// at once.

#include <array>

#include "Platform/Platform.h"

namespace yelk {

class TIRouteBox : public plat::TForm {
  public:
    static constexpr int routeCount = 16;

    TIRouteBox();

    // The fixed texts and the lists of the 32 combo boxes.
    void FormCreate();
    // Every row from its enable box and its route: a ticked row shows the route, a clear row
    // shows nothing and is disabled. Changes no route.
    void Fill();

    // The four handler families; `row` is the route number 1..16.
    void CheckBoxChange(int row);
    void ComboBoxChange(int row);
    void ComboBoxSubChange(int row);
    void SpinEditChange(int row);

    plat::TCheckBox& CheckBox(int row) const { return *at(checkBoxes_, row); }
    plat::TComboBox& ComboBox(int row) const { return *at(comboBoxes_, row); }
    plat::TComboBox& ComboBoxSub(int row) const { return *at(subBoxes_, row); }
    plat::TSpinEdit& SpinEdit(int row) const { return *at(spinEdits_, row); }

    plat::TGroupBox& GroupBox1;
    plat::TStaticText& StaticText1; // command column
    plat::TStaticText& StaticText2; // subcode column
    plat::TStaticText& StaticText3; // RC5 command column

  private:
    template <class C> using Rows = std::array<C*, routeCount>;
    template <class C> static C* at(const Rows<C>& rows, int row) {
        return rows.at(static_cast<std::size_t>(row - 1));
    }
    Rows<plat::TCheckBox> checkBoxes_{};
    Rows<plat::TComboBox> comboBoxes_{};
    Rows<plat::TComboBox> subBoxes_{};
    Rows<plat::TSpinEdit> spinEdits_{};
};

// The one routing window; owned by the window set (Windows.h).
extern TIRouteBox* IRouteBox;

} // namespace yelk
