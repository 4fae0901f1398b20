#pragma once
// The slider dialog: one track bar that edits one whole number, with its range and unit above it.
// The main window sets it up and shows it modally (TYelkBox::MoveTB1); the track bar's Tag names
// the value being edited and is 0 whenever the dialog is closed. Every movement is stored at once:
// there is no cancel.

#include "Platform/Platform.h"

namespace yelk {

class TSliderBox : public plat::TForm {
  public:
    TSliderBox();

    void FormClose(plat::TObject* sender, plat::TCloseAction& action);
    // Stores the position into the value the tag names and refreshes the main window's texts.
    void TrackBar1Change(plat::TObject* sender);

    plat::TTrackBar& TrackBar1;
    plat::TLabel& Label1; // minimum
    plat::TLabel& Label2; // unit
    plat::TLabel& Label3; // maximum
    plat::TBitBtn& BitBtn1;
};

// The one slider dialog; owned by the window set (Windows.h).
extern TSliderBox* SliderBox;

} // namespace yelk
