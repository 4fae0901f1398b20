#include "MainWindow/Editfenster.h"

#include "SettingsFile/Settings.h"

namespace yelk {

TEditBox* EditBox = nullptr;

namespace {

// Without the Windows font, a face of its width keeps both prompt lines inside their 120 pixels.
const plat::TFont promptFont{"MS Sans Serif, Liberation Sans, Nimbus Sans, Arial", 13, true};
const plat::TFont nameFont{"Tahoma", 24};

} // namespace

TEditBox::TEditBox()
    : TForm("EditBox", 290, 173, plat::TBorderStyle::bsDialog, plat::TPosition::poScreenCenter),
      GroupBox1(add<plat::TGroupBox>(*this, "GroupBox1", 8, 0, 273, 166)),
      StaticText1(add<plat::TStaticText>(GroupBox1, "StaticText1", 14, 18, 120, 20)),
      StaticText2(add<plat::TStaticText>(GroupBox1, "StaticText2", 14, 40, 120, 20)),
      Edit1(add<plat::TEdit>(GroupBox1, "Edit1", 14, 96, 241, 37)),
      BitBtn1(add<plat::TBitBtn>(GroupBox1, "BitBtn1", 162, 8, 93, 30)),
      BitBtn2(add<plat::TBitBtn>(GroupBox1, "BitBtn2", 162, 48, 93, 30)) {
    StaticText1.setFont(promptFont);
    StaticText2.setFont(promptFont);
    Edit1.setFont(nameFont);
    // 15 typed characters is what the device shows; the field takes no more of them than the
    // whole characters that fit the 15 bytes of the file, so it shows the name as it is stored.
    Edit1.setMaxLength(15);
    Edit1.setMaxBytes(static_cast<int>(storedNameBytes));
    BitBtn1.setKind(plat::TBitBtnKind::bkOK);
    BitBtn2.setKind(plat::TBitBtnKind::bkCancel);
    // The edit comes first in the tab order: each showing starts in it, its text selected, so
    // typing replaces the old name and Enter confirms it.
    GroupBox1.setTabOrderFirst({&Edit1, &BitBtn1, &BitBtn2});
    OnShow = [this](plat::TObject*) { Edit1.SetFocus(); };
}

} // namespace yelk
