// Channel list, channel view and renaming.
#include "MainWindow/YelkBox.h"

#include "LanguageTexts/LanguageTexts.h"
#include "MainWindow/Editfenster.h"
#include "SettingsFile/Settings.h"

#include <array>
#include <string>

#include <glib.h>

namespace yelk {

namespace {
std::string shownName(const TShortName& name) {
    return DisplayText(name.view());
}
} // namespace

// Valid UTF-8 comes back unchanged; otherwise g_utf8_make_valid builds a new string with each
// invalid byte sequence replaced by U+FFFD, which is copied into the result and then released with
// g_free.
std::string DisplayText(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return std::string(text);
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string shown(valid);
    g_free(valid);
    return shown;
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

// n counts from 1: input 1 is EditE1 and input 7 is EditE7. Any other n makes std::array::at throw
// std::out_of_range.
plat::TEdit& TYelkBox::InputField(int n) const {
    const std::array<plat::TEdit*, 7> fields = {EditE1, EditE2, EditE3, EditE4,
                                                EditE5, EditE6, EditE7};
    return *fields.at(static_cast<std::size_t>(n - 1));
}

// Values below 1 keep their own sign, and positive ones get a minus: 0 gives "0dB", -3 gives
// "-3dB", 12 gives "-12dB".
std::string TYelkBox::makeDB(std::int32_t value) {
    if (value < 1) return std::to_string(value) + "dB";
    return "-" + std::to_string(value) + "dB";
}

// The row counts as a channel only within 0..maxChannels-1; no selection (ItemIndex -1) or a
// larger row gives -1, which callers take as nothing to show.
int TYelkBox::SelectedChannel() const {
    const int row = ListBox1->ItemIndex();
    return row >= 0 && row < maxChannels ? row : -1;
}

void TYelkBox::ListBox1Click(plat::TObject*) {
    const int c = SelectedChannel();
    if (c < 0) return; // no channel row selected: nothing to show
    currentChannel = c;
    const TAudioChannel& ch = settings.audioChannels[c];

    // The zone summaries below copy the input texts.
    ShowAttenuations();

    // Setting a zone button down releases the zone's other one, so with several
    // inputs flagged (only a file can do that) the highest one shows.
    for (int n = 1; n <= 7; ++n)
        ZoneButton(0, n)->setDown(ch.inputToRed[n] != 0);
    for (int n = 1; n <= 7; ++n)
        ZoneButton(1, n)->setDown(ch.inputToGreen[n] != 0);
    for (int n = 1; n <= 7; ++n)
        ZoneButton(2, n)->setDown(ch.inputToYellow[n] != 0);
    SetExinDamp();

    SpeedButtonAA->setDown(ch.bridged[1] != 0);
    SpeedButtonBB->setDown(ch.bridged[3] != 0);
    SpeedButtonCC->setDown(ch.bridged[5] != 0);

    // updatingUI is 1 only while the four switch actions are shown from the stored channel, and is
    // set back to 0, not to any earlier value, once they are.
    updatingUI = 1;
    for (int k = 1; k <= 4; ++k)
        ShowSwitchAction(k, ch.switchAction[k]);
    updatingUI = 0;
}

// Each zone text starts at "0dB", so a zone with no input flagged, or no channel selected, never
// keeps the previous channel's text. With several inputs flagged the later step wins: inputs 2 and
// 5 on red give EditE5's text.
void TYelkBox::SetExinDamp() {
    const int c = SelectedChannel();
    EditRed->setText("0dB");
    EditGrn->setText("0dB");
    EditYel->setText("0dB");
    if (c < 0) return;
    const TAudioChannel& ch = settings.audioChannels[c];
    for (int n = 1; n <= 7; ++n)
        if (ch.inputToRed[n] != 0) EditRed->setText(InputField(n).Text());
    for (int n = 1; n <= 7; ++n)
        if (ch.inputToGreen[n] != 0) EditGrn->setText(InputField(n).Text());
    for (int n = 1; n <= 7; ++n)
        if (ch.inputToYellow[n] != 0) EditYel->setText(InputField(n).Text());
}

// Row i shows audioChannels[i], so row and channel index agree; callers that need the channel view
// updated call ListBox1Click afterwards.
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

// Item i stands for i + 2 channels: item 0 gives 2, item 4 gives 6. With nothing picked (index -1)
// nothing changes.
void TYelkBox::ComboBox4Change(plat::TObject*) {
    if (ComboBox4->ItemIndex() < 0) return;
    settings.deviceOptions.channelCount = static_cast<std::uint8_t>(ComboBox4->ItemIndex() + 2);
    FillChannelList();
    ListBox1Click(nullptr);
}

// Asks for a new name in the rename window; true with the name when confirmed.
bool TYelkBox::AskNewName(TPhrase kind, const std::string& current, std::string& result) {
    // result is written only when the window closes with OK; on any other close it keeps what it
    // held and false comes back.
    const int l = settings.deviceOptions.language;
    EditBox->StaticText1.setCaption(std::string(phrase(TPhrase::newNameOf, l)));
    EditBox->StaticText2.setCaption(std::string(phrase(kind, l)));
    EditBox->Edit1.setText(current);
    if (EditBox->ShowModal() != plat::mrOK) return false;
    result = EditBox->Edit1.Text();
    return true;
}

void TYelkBox::ListBox1DblClick(plat::TObject*) {
    const int s = ListBox1->ItemIndex();
    std::string name;
    // Reading the row first: without a selected row this fails before anything opens.
    if (!AskNewName(TPhrase::audioChannel, ListBox1->Item(s), name)) return;
    // The typed text goes through wholeCharacters with storedNameBytes, and the row then shows the
    // stored name, so the list matches what is kept rather than what was typed.
    TShortName& stored = settings.audioChannels[s].channelName;
    stored = wholeCharacters(name, storedNameBytes);
    ListBox1->setItem(s, shownName(stored));
}

void TYelkBox::ListBox2DblClick(plat::TObject*) {
    const int s = ListBox2->ItemIndex();
    std::string name;
    if (!AskNewName(TPhrase::theMemory, ListBox2->Item(s), name)) return;
    TShortName& stored = settings.memoryName[s];
    stored = wholeCharacters(name, storedNameBytes);
    ListBox2->setItem(s, shownName(stored));
}

} // namespace yelk
