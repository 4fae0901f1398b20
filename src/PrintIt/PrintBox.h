#pragma once
// The report window: the settings report in an HTML panel, with Print and Cancel buttons.

#include "Platform/Platform.h"

namespace yelk {

class TPrintBox : public plat::TForm {
  public:
    TPrintBox();

    plat::TBitBtn& BitBtn1; // Print
    plat::TBitBtn& BitBtn2; // Cancel
};

// The one report window; owned by the window set (Windows.h).
extern TPrintBox* PrintBox;

} // namespace yelk
