// The device pictures in the lower right corner open the about window.
#include "MainWindow/YelkBox.h"

#include "MainWindow/about.h"
#include "SettingsFile/Settings.h"

namespace yelk {

// All four device pictures lead to the same about window.
void TYelkBox::ConnectAboutHandlers() {
    Image10->OnClick = [this](plat::TObject* sender) { Image10Click(sender); };
    Image11->OnClick = [this](plat::TObject* sender) { Image11Click(sender); };
    Image12->OnClick = [this](plat::TObject* sender) { Image12Click(sender); };
    Image13->OnClick = [this](plat::TObject* sender) { Image13Click(sender); };
}

// Needs the AboutBox that CreateWindows sets; the version caption is written before each showing,
// and ShowModal returns only once the window is closed.
void TYelkBox::ShowAboutBox() {
    AboutBox->LabelV.setCaption(std::string(versionText));
    AboutBox->ShowModal();
}

void TYelkBox::Image10Click(plat::TObject*) {
    ShowAboutBox();
}
void TYelkBox::Image11Click(plat::TObject*) {
    ShowAboutBox();
}
void TYelkBox::Image12Click(plat::TObject*) {
    ShowAboutBox();
}
void TYelkBox::Image13Click(plat::TObject*) {
    ShowAboutBox();
}

} // namespace yelk
