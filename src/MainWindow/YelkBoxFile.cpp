// Load and save commands, and what the settings file reports to the window.
#include "MainWindow/YelkBox.h"

#include "MainWindow/Windows.h"
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsFile.h"

namespace yelk {

void TYelkBox::ConnectFileHandlers() {
    SpeedButton5->OnClick = [this](plat::TObject* sender) { SpeedButton5Click(sender); };
    SpeedButton6->OnClick = [this](plat::TObject* sender) { SpeedButton6Click(sender); };
}

// The whole start-up is code filling the window; the switch group's check boxes act only once
// it is over, however it ends.
void TYelkBox::FormShow(plat::TObject*) {
    UpdatingUIGuard quiet;
    SwapStyle();
    SetSettingsView(this);
    SetDefaults();
    ParaSet();
    AlignArrows();
    ComboBox4Change(nullptr);
    ListBox1->setItemIndex(0);
    ListBox1Click(nullptr);
    loaddata(ParamStr(1));
}

void TYelkBox::SpeedButton5Click(plat::TObject*) {
    if (OpenDialog1->Execute()) loaddata(OpenDialog1->FileName);
}

void TYelkBox::SpeedButton6Click(plat::TObject*) {
    SaveDialog1->FileName = currentFileName;
    if (SaveDialog1->Execute()) savedata(SaveDialog1->FileName);
}

void TYelkBox::ShowMessage(const std::string& text, const std::string& caption) {
    plat::MessageBox(text, caption);
}

void TYelkBox::ShowFileError(const std::string& text) {
    plat::MessageBox(text, "ERROR");
}

void TYelkBox::SetCaption(const std::string& caption) {
    setCaption(caption);
}

void TYelkBox::ShowLoadedSettings() {
    FillChannelList();
    ListBox1Click(nullptr);
    ParaSet();
}

} // namespace yelk
