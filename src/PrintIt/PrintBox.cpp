/*
 * A sizeable, screen-centred window that shows the settings report in an HTML panel, with a Print
 * button and a stock Cancel button. The page comes from report::fillpage over the option controls
 * given to SetReportControls. fillpage, which also runs on each click on the panel, throws until
 * those controls are set.
 */
#include "PrintIt/PrintBox.h"

#include <stdexcept>

#include "Pictures/Artwork.h"
#include "PrintIt/ReportText.h"

namespace yelk {

TPrintBox* PrintBox = nullptr;

namespace {

const report::TOptionControls* reportControls = nullptr;

} // namespace

void SetReportControls(const report::TOptionControls* controls) {
    reportControls = controls;
}

TPrintBox::TPrintBox()
    : TForm("PrintBox", 480, 480, plat::TBorderStyle::bsSizeable, plat::TPosition::poScreenCenter),
      BitBtn1(add<plat::TBitBtn>(*this, "BitBtn1", 9, 9, 100, 30)),
      BitBtn2(add<plat::TBitBtn>(*this, "BitBtn2", 128, 9, 100, 30)),
      IpHtmlPanel1(add<plat::THtmlPanel>(*this, "IpHtmlPanel1", 9, 48, 464, 424)) {
    setCaption("PrintBox");
    // The captions follow the language switch of the main window.
    BitBtn1.setCaption("Print");
    BitBtn1.setGlyph(art::printerGlyph(18).get());
    BitBtn2.setKind(plat::TBitBtnKind::bkCancel);
    IpHtmlPanel1.setDefaultFontSize(12);
    setTabOrderFirst({&BitBtn1, &BitBtn2, &IpHtmlPanel1});

    OnResize = [this](plat::TObject* sender) { FormResize(sender); };
    BitBtn1.OnClick = [this](plat::TObject* sender) { BitBtn1Click(sender); };
    IpHtmlPanel1.OnClick = [this](plat::TObject* sender) { IpHtmlPanel1Click(sender); };
}

void TPrintBox::fillpage() {
    if (!reportControls) throw std::logic_error("The report has no option controls to read");
    report::fillpage(*reportControls);
    IpHtmlPanel1.SetHtml(report::reportText);
}

void TPrintBox::FormResize(plat::TObject*) {
    // Keeps the panel 9 pixels from the left and 48 from the top, with margins of 11 on the right
    // and 12 at the bottom: a 480 x 480 client gives 460 x 420.
    IpHtmlPanel1.SetBounds(9, 48, ClientWidth() - 20, ClientHeight() - 60);
}

void TPrintBox::BitBtn1Click(plat::TObject*) {
    // Print leaves with the OK modal result, while BitBtn2's bkCancel kind gives the Cancel
    // result.
    setModalResult(plat::mrOK);
    Hide();
}

void TPrintBox::IpHtmlPanel1Click(plat::TObject*) {
    fillpage();
}

} // namespace yelk
