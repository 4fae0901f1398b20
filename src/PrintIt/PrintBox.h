#pragma once
// The report window: the settings report in an HTML panel, with Print and Cancel buttons.
// The window only shows the page; its Print button closes it as Cancel does.

#include <string>

#include "Platform/Platform.h"
#include "PrintIt/ReportText.h"

namespace yelk {

class TPrintBox : public plat::TForm {
  public:
    TPrintBox();

    // Builds the page from the option controls (SetReportControls) and the settings, and
    // shows it.
    void fillpage();

    void FormResize(plat::TObject* sender);
    void BitBtn1Click(plat::TObject* sender);
    void IpHtmlPanel1Click(plat::TObject* sender);

    plat::TBitBtn& BitBtn1; // Print
    plat::TBitBtn& BitBtn2; // Cancel
    plat::THtmlPanel& IpHtmlPanel1;
};

// The one report window; owned by the window set (Windows.h).
extern TPrintBox* PrintBox;

// The option controls that the page reads: the main window's (not owned).
void SetReportControls(const report::TOptionControls* controls);

} // namespace yelk
