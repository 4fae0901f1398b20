/*
 * Builds the slider dialog's controls and wires its events: closing clears the track bar's tag,
 * and every position change goes to OnMove together with that tag.
 */
#include "MainWindow/slide.h"

namespace yelk {

TSliderBox* SliderBox = nullptr;

TSliderBox::TSliderBox()
    : TForm("SliderBox", 200, 140, plat::TBorderStyle::bsDialog, plat::TPosition::poDesigned),
      TrackBar1(add<plat::TTrackBar>(*this, "TrackBar1", 8, 40, 184, 51)),
      Label1(add<plat::TLabel>(*this, "Label1", 16, 4)),
      Label2(add<plat::TLabel>(*this, "Label2", 56, 4, 95, 28)),
      Label3(add<plat::TLabel>(*this, "Label3", 176, 4)),
      BitBtn1(add<plat::TBitBtn>(*this, "BitBtn1", 60, 100, 75, 30)) {
    setCaption("");
    TrackBar1.setHorizontal(true);
    // The range runs from 0 to 20, the values Label1 and Label3 show; paging with the keyboard
    // moves by 5.
    TrackBar1.setMax(20);
    TrackBar1.setPageSize(5);
    Label1.setCaption("0");
    Label2.setCaption("-dB");
    Label2.setAlignment(0.5f);
    Label3.setCaption("20");
    BitBtn1.setKind(plat::TBitBtnKind::bkOK);
    setTabOrderFirst({&TrackBar1, &BitBtn1});
    OnClose = [this](plat::TObject* sender, plat::TCloseAction& action) {
        FormClose(sender, action);
    };
    TrackBar1.OnChange = [this](plat::TObject* sender) { TrackBar1Change(sender); };
    // Focusing the track bar on showing lets the arrow keys move it at once.
    OnShow = [this](plat::TObject*) { TrackBar1.SetFocus(); };
}

void TSliderBox::FormClose(plat::TObject*, plat::TCloseAction&) {
    // A closed slider edits nothing: the set-up of the next showing must not store.
    TrackBar1.setTag(0);
}

void TSliderBox::TrackBar1Change(plat::TObject*) {
    // Without an OnMove the change is not reported.
    if (OnMove) OnMove(TrackBar1.Tag(), TrackBar1.Position());
}

} // namespace yelk
