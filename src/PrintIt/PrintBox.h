#pragma once
// The report window: the settings report in an HTML panel, with Print and Cancel buttons.
// The window only shows the page; its Print button closes it as Cancel does.

#include <string>

#include "Platform/Platform.h"

namespace yelk {

class TPrintBox : public plat::TForm {
  public:
    TPrintBox();

    // Builds the page from the main window's option controls and the settings, and shows it.
    void fillpage();
    // Appends the block of channel c to the page text.
    void makeprogtext(int c);
    static std::string MakeBoolText(bool b);

    void FormResize(plat::TObject* sender);
    void BitBtn1Click(plat::TObject* sender);
    void IpHtmlPanel1Click(plat::TObject* sender);

    plat::TBitBtn& BitBtn1; // Print
    plat::TBitBtn& BitBtn2; // Cancel
    plat::THtmlPanel& IpHtmlPanel1;
};

// The one report window; owned by the window set (Windows.h).
extern TPrintBox* PrintBox;

} // namespace yelk
