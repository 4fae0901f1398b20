#include "PrintIt/PrintBox.h"

#include "MainWindow/Artwork.h"

namespace yelk {

TPrintBox* PrintBox = nullptr;

TPrintBox::TPrintBox()
    : TForm("PrintBox", 480, 480, plat::TBorderStyle::bsSizeable, plat::TPosition::poScreenCenter),
      BitBtn1(add<plat::TBitBtn>(*this, "BitBtn1", 9, 9, 100, 30)),
      BitBtn2(add<plat::TBitBtn>(*this, "BitBtn2", 128, 9, 100, 30)) {
    // The captions follow the language switch of the main window.
    BitBtn1.setCaption("Print");
    BitBtn1.setGlyph(art::printerGlyph(18).get());
    BitBtn2.setKind(plat::TBitBtnKind::bkCancel);
}

} // namespace yelk
