// The channel group (count and list of the audio channels), the channel view that shows the
// selected channel in every per-channel control, the volume memory group, and renaming.
#include "MainWindow/YelkBox.h"

#include <functional>
#include <string>

#include <glib.h>

#include "LanguageTexts/LanguageTexts.h"
#include "MainWindow/Editfenster.h"
#include "SettingsFile/Settings.h"

namespace yelk {

namespace {
std::string shownName(const TShortName& name) {
    return DisplayText(name.view());
}
} // namespace

std::string DisplayText(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::string(text);
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string shown(valid);
    g_free(valid);
    return shown;
}

void TYelkBox::CreateChannelControls() {
    GroupBox4 = &add<plat::TGroupBox>(*Panel1, "GroupBox4", 8, 148, 336, 292);
    GroupBox4->setFont(tahoma(11, true));

    Label4 = &add<plat::TLabel>(*GroupBox4, "Label4", 8, 8);
    Label4->setFont(tahoma(11));
    ComboBox4 = &add<plat::TComboBox>(*GroupBox4, "ComboBox4", 8, 24, 44, 21);
    ComboBox4->setFont(tahoma(11));
    ComboBox4->setDropDownCount(10);
    Label18 = &add<plat::TLabel>(*GroupBox4, "Label18", 8, 56);
    Label18->setFont(tahoma(11));
    ListBox1 = &add<plat::TListBox>(*GroupBox4, "ListBox1", 8, 72, 88, 169);
    ListBox1->setFont(tahoma(11));

    GroupBoxMM = &add<plat::TGroupBox>(*Panel1, "GroupBoxMM", 668, 148, 140, 186);
    GroupBoxMM->setFont(tahoma(11, true));
    Label21 = &add<plat::TLabel>(*GroupBoxMM, "Label21", 4, 0);
    Label21->setFont(tahoma(11));
    ComboBox14 = &add<plat::TComboBox>(*GroupBoxMM, "ComboBox14", 4, 16, 44, 21);
    ComboBox14->setFont(tahoma(11));
    Label20 = &add<plat::TLabel>(*GroupBoxMM, "Label20", 4, 48);
    Label20->setFont(tahoma(11));
    ListBox2 = &add<plat::TListBox>(*GroupBoxMM, "ListBox2", 4, 64, 88, 96);
    ListBox2->setFont(tahoma(11));
    ListBox2->setItemHeight(13);
    ListBox2->AddItem("");
}

void TYelkBox::ConnectChannelHandlers() {
    ListBox1->OnClick = [this](plat::TObject* sender) { ListBox1Click(sender); };
    ListBox1->OnDblClick = [this](plat::TObject* sender) { ListBox1DblClick(sender); };
    ListBox2->OnDblClick = [this](plat::TObject* sender) { ListBox2DblClick(sender); };
    ComboBox4->OnChange = [this](plat::TObject* sender) { ComboBox4Change(sender); };
    // The controls that show the selected channel.
    ConnectRoutingHandlers();
    ConnectAttenuationHandlers();
    ConnectSwitchHandlers();
}

std::string TYelkBox::makeDB(std::int32_t value) {
    if (value < 1) return std::to_string(value) + "dB";
    return "-" + std::to_string(value) + "dB";
}

int TYelkBox::SelectedChannel() const {
    const int row = ListBox1->ItemIndex();
    return row >= 0 && row < maxChannels ? row : -1;
}

void TYelkBox::ListBox1Click(plat::TObject*) {
    const int c = SelectedChannel();
    if (c < 0) return; // no channel row selected: nothing to show
    currentChannel = c;
    const TAudioChannel& ch = settings.audioChannels[c];
    // The zone summaries copy the input texts.
    ShowAttenuations();
    ShowRouting(ch);
    ShowSwitchActions(ch);
}

void TYelkBox::FillChannelList() {
    ListBox1->Clear();
    for (int i = 0; i < settings.deviceOptions.channelCount; ++i)
        ListBox1->AddItem(shownName(settings.audioChannels[i].channelName));
    ListBox1->setItemIndex(0);
}

void TYelkBox::FillMemoryList() {
    ListBox2->Clear();
    for (int m = 0; m < settings.deviceOptions.memoryCount; ++m)
        ListBox2->AddItem(shownName(settings.memoryName[m]));
}

void TYelkBox::ComboBox4Change(plat::TObject*) {
    StoreOption(TOption::channelCount);
}

// The rename window on the selected row of `list`, whose rows show the names that `nameOf`
// gives. A double click below the rows selects nothing (the memory list has no selected row
// after every start): that is a plain miss, which renames nothing and says nothing.
void TYelkBox::RenameRow(plat::TListBox& list, TPhrase kindPhrase,
                         const std::function<TShortName&(int row)>& nameOf) {
    const int s = list.ItemIndex();
    if (s < 0) return;
    const std::string current = list.Item(s);
    const int l = settings.deviceOptions.language;
    EditBox->StaticText1.setCaption(std::string(phrase(TPhrase::newNameOf, l)));
    EditBox->StaticText2.setCaption(std::string(phrase(kindPhrase, l)));
    EditBox->Edit1.setText(current);
    if (EditBox->ShowModal() != plat::mrOK) return;
    TShortName& stored = nameOf(s);
    stored = EditBox->Edit1.Text(); // the field holds no more than the file keeps
    list.setItem(s, shownName(stored));
}

void TYelkBox::ListBox1DblClick(plat::TObject*) {
    RenameRow(*ListBox1, TPhrase::audioChannel,
              [](int s) -> TShortName& { return settings.audioChannels[s].channelName; });
}

void TYelkBox::ListBox2DblClick(plat::TObject*) {
    RenameRow(*ListBox2, TPhrase::theMemory,
              [](int s) -> TShortName& { return settings.memoryName[s]; });
}

} // namespace yelk
