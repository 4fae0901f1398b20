#pragma once
// The rename window: two prompt lines, one edit and OK / Cancel. It has no code of its own; the
// rename commands of the main window fill it, show it modally and read Edit1 after OK.

#include "Platform/Platform.h"

namespace yelk {

class TEditBox : public plat::TForm {
  public:
    TEditBox();

    plat::TGroupBox& GroupBox1;
    plat::TStaticText& StaticText1;
    plat::TStaticText& StaticText2;
    plat::TEdit& Edit1;
    plat::TBitBtn& BitBtn1;
    plat::TBitBtn& BitBtn2;
};

// The one rename window; owned by the window set (Windows.h).
extern TEditBox* EditBox;

} // namespace yelk
