// The report button: the settings report in its own window.
#include "MainWindow/YelkBox.h"

#include "PrintIt/PrintBox.h"

namespace yelk {

// The report reads the option controls through ShownPosition.
void TYelkBox::ConnectReportHandlers() {
    SpeedButton7->OnClick = [this](plat::TObject* sender) { SpeedButton7Click(sender); };
    SetReportControls(this);
}

void TYelkBox::SpeedButton7Click(plat::TObject*) {
    // Built while the window is hidden, so it opens on the finished page.
    PrintBox->fillpage();
    PrintBox->ShowModal();
}

} // namespace yelk
