#include "PrintIt/PrintBox.h"

#include "Pictures/Artwork.h"
#include "MainWindow/YelkBox.h"
#include "PrintIt/ReportText.h"

namespace yelk {

TPrintBox* PrintBox = nullptr;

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
    const TYelkBox& main = *YelkBox;
    report::TReportControls c;
    c.rc5Code = main.ComboBox3->ItemIndex();
    c.brightness = main.ComboBox6->ItemIndex();
    c.displayColor = main.ColorBox1->ItemIndex();
    c.textRemainTime = main.ComboBox8->ItemIndex();
    c.volumeStep = main.ComboBox2->ItemIndex();
    c.volumeUnit = main.ComboBox1->ItemIndex();
    c.mutingDifference = main.ComboBox5->ItemIndex();
    c.encoderResolution = main.ComboBox10->ItemIndex();
    c.fade = main.ComboBox7->ItemIndex();
    c.memoryCount = main.ComboBox14->ItemIndex();
    c.standbyAfter = main.ComboBox12->ItemIndex();
    c.powerOffAfter = main.ComboBox9->ItemIndex();
    c.afterPowerOn = main.ComboBox13->ItemIndex();
    c.fullOff = main.CheckBox3->Checked();
    c.countdown = main.CheckBox4->Checked();
    c.buttonLightOff = main.CheckBox2->Checked();
    report::fillpage(c);
    IpHtmlPanel1.SetHtml(report::reportText);
}

void TPrintBox::makeprogtext(int c) {
    report::makeprogtext(c);
}

std::string TPrintBox::MakeBoolText(bool b) {
    return report::MakeBoolText(b);
}

void TPrintBox::FormResize(plat::TObject*) {
    IpHtmlPanel1.SetBounds(9, 48, ClientWidth() - 20, ClientHeight() - 60);
}

void TPrintBox::BitBtn1Click(plat::TObject*) {
    setModalResult(plat::mrOK);
    Hide();
}

void TPrintBox::IpHtmlPanel1Click(plat::TObject*) {
    fillpage();
}

} // namespace yelk
