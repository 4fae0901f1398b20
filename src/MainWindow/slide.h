#pragma once
// The slider dialog: one track bar that edits one whole number, with its range and unit above it.
// Its user sets it up and shows it modally (the main window's MoveTB1); the track bar's Tag names
// the value being edited and is 0 whenever the dialog is closed. Every movement is reported at
// once: there is no cancel.

#include <functional>

#include "Platform/Platform.h"

namespace yelk {

class TSliderBox : public plat::TForm {
  public:
    TSliderBox();

    void FormClose(plat::TObject* sender, plat::TCloseAction& action);
    // Reports the track bar's tag and position to OnMove.
    void TrackBar1Change(plat::TObject* sender);

    // Called on every change of the position, also the changes of the set-up (with tag 0, since
    // the dialog is closed then), so that the user can show the stored values again.
    std::function<void(int tag, int position)> OnMove;

    plat::TTrackBar& TrackBar1;
    plat::TLabel& Label1; // minimum
    plat::TLabel& Label2; // unit
    plat::TLabel& Label3; // maximum
    plat::TBitBtn& BitBtn1;
};

// The one slider dialog; owned by the window set (Windows.h).
extern TSliderBox* SliderBox;

} // namespace yelk
