#include "MainWindow/about.h"

#include <glib.h>

#include "Pictures/Artwork.h"

namespace yelk {

TAboutBox* AboutBox = nullptr;

namespace {

const plat::TFont verdana13{"Verdana", 13};

} // namespace

std::string browserCommandLine(const std::string& path, const std::string& params,
                               std::string_view address) {
    std::string withAddress = params;
    auto at = withAddress.find("%s");
    if (at == std::string::npos)
        at = 0;
    else
        withAddress.erase(at, 2);
    withAddress.insert(at, address);
    // The line is split into arguments at blanks: a path with a blank or a quote in it (a
    // browser under "Program Files" or a home folder with a space) goes in quoted, so that
    // it stays one argument.
    std::string program = path;
    if (program.find_first_of(" \t\n'\"\\") != std::string::npos) {
        gchar* quoted = g_shell_quote(path.c_str());
        program = quoted;
        g_free(quoted);
    }
    return program + " " + withAddress;
}

TAboutBox::TAboutBox()
    : TForm("AboutBox", 335, 169, plat::TBorderStyle::bsDialog, plat::TPosition::poScreenCenter),
      GroupBox1(add<plat::TGroupBox>(*this, "GroupBox1", 8, 0, 320, 160)),
      LabelV(add<plat::TLabel>(GroupBox1, "LabelV", 15, 16)),
      StaticText2(add<plat::TStaticText>(GroupBox1, "StaticText2", 80, 16, 230, 20)),
      StaticText3(add<plat::TStaticText>(GroupBox1, "StaticText3", 80, 40, 230, 20)),
      StaticText1(add<plat::TStaticText>(GroupBox1, "StaticText1", 80, 64, 230, 20)),
      Image1(add<plat::TImage>(GroupBox1, "Image1", 10, 36, 48, 48)),
      BitBtn1(add<plat::TBitBtn>(GroupBox1, "BitBtn1", 190, 96, 80, 32)),
      Label1(add<plat::TLabel>(GroupBox1, "Label1", 8, 112, 140, 16)) {
    LabelV.setFont({"MS Sans Serif", 13, true});
    LabelV.setFontColor(plat::clWindowText);
    LabelV.setCaption("V0.0");

    for (plat::TStaticText* text : {&StaticText2, &StaticText3, &StaticText1})
        text->setFont(verdana13);
    StaticText2.setCaption("Entwickelt und produziert von ");
    StaticText3.setCaption("dem YelkI-Entwicklerteam");
    StaticText1.setCaption("100% made in Germany");

    Image1.setPicture(art::makerLogo().get());

    BitBtn1.setCaption(" Jou!");
    BitBtn1.setGlyph(art::makerGlyph().get());
    BitBtn1.setModalResult(plat::mrOK);

    plat::TFont linkFont = verdana13;
    linkFont.underline = true;
    Label1.setFont(linkFont);
    Label1.setFontColor(plat::clBlue);
    Label1.setHandCursor(true);
    Label1.setCaption(std::string(makerWebAddress));
    // The link is never cut: it grows to the right, where the window has room to the button.
    // Measuring it loads its font, which waits until the window is shown.
    OnShow = [this](plat::TObject*) {
        Label1.setWidth(-1);
        if (Label1.Width() < 140) Label1.setWidth(140);
    };
    Label1.OnClick = [this](plat::TObject* sender) { Label1Click(sender); };
}

void TAboutBox::Label1Click(plat::TObject*) {
    std::string path;
    std::string params;
    // The user learns why nothing opens; the about window stays open behind the error dialog.
    if (!FindBrowser(path, params))
        throw plat::EProcessError("No web browser found: set BROWSER or install xdg-open.");
    plat::DebugLn("Path=" + path + " Params=" + params);
    StartProcess(browserCommandLine(path, params, makerWebAddress));
}

} // namespace yelk
