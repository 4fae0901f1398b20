#pragma once
// The main window: the connection diagram of the preamplifier with its zone and bridging buttons,
// the attenuation fields, the channel list, the external switch group and the global options.
//
// The constructor builds the whole fixed 840 x 560 layout and runs FormCreate, as the form's
// creation handler runs while the form is created. Event handlers are connected elsewhere; every
// control that a handler touches is a public member named like its component, and every
// component (the drawing included) can also be found by name with FindComponent.
//
// Ownership: main() owns the one instance (a std::unique_ptr); the global `YelkBox` is a plain
// non-owning reference to it, set by the constructor and cleared by the destructor.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "LanguageTexts/LanguageTexts.h"
#include "Platform/Platform.h"
#include "PrintIt/ReportText.h"
#include "SettingsFile/GlobalOptions.h"
#include "SettingsFile/SettingsFile.h"

namespace yelk {

struct TAudioChannel;
class TShortName;

class TYelkBox : public plat::TForm, public TSettingsView, public report::TOptionControls {
  public:
    TYelkBox();
    ~TYelkBox() override;

    // The show handler: start state of settings and controls, then the file named first on the
    // command line.
    void FormShow(plat::TObject* sender);

    // --- channel list, channel view and renaming ---
    void ListBox1Click(plat::TObject* sender);
    void ListBox1DblClick(plat::TObject* sender);
    void ListBox2DblClick(plat::TObject* sender);
    void ComboBox4Change(plat::TObject* sender);
    // The text of an attenuation: "0dB", or a minus sign, the number and "dB".
    static std::string makeDB(std::int32_t value);
    // The zone summaries: the attenuation text of the input that feeds each zone.
    void SetExinDamp();
    // The zone and bridging buttons and the zone summaries of channel `ch`, the selected one.
    void ShowRouting(const TAudioChannel& ch);
    // The selected channel row, or -1 while no row is selected.
    int SelectedChannel() const;

    // --- channel editing: routing, bridging, attenuations, slider, external switches ---
    // Every zone button's click: all 21 buttons into the channel's flags, then the summaries.
    void ZoneButtonClick(plat::TObject* sender);
    void CheckAllButtons();
    // Bridging button of zone 0 (red, SpeedButtonAA), 1 (green) or 2 (yellow).
    void BridgeButtonClick(int zone);
    // Click on attenuation field i (0..6 EditE1..EditE7, then EditAL, EditAR, EditBL, EditBR,
    // EditCL, EditCR): the slider on its value.
    void AttenuationFieldClick(int field);
    // Sets up the slider, places it at the main window's position + (x, y + 100) and shows it
    // modally; returns when it has been closed.
    void MoveTB1(int x, int y, int position, int tag, int min, int max);
    // What the slider reports on every movement: the value stored, then every text that shows
    // it rewritten from the settings.
    void SliderMoved(int tag, int position);
    // The thirteen attenuation texts of the selected channel from the settings.
    void ShowAttenuations();
    // Switch k (1..4) of the external switch group.
    void OnOffButtonClick(int k);
    void CheckBoxAktChange(int k);
    void DelayFieldClick(int k);
    void SwitchNameChange(int k);
    void CheckBoxAusStbChange(int k);
    void CheckBoxAusAusChange(int k);
    void CheckBoxPhaseChange(int k);
    void Image14DblClick(plat::TObject* sender);
    void Image15DblClick(plat::TObject* sender);
    // The activate boxes, On/Off buttons and delay fields for the actions of channel `ch`.
    void ShowSwitchActions(const TAudioChannel& ch);
    // The switch options' boxes and the switch names from the settings.
    void ShowSwitchOptions();
    // Slider tag of switch k's delay: delayTagBase + k.
    static constexpr int delayTagBase = 19;

    // --- load and save ---
    void SpeedButton5Click(plat::TObject* sender);
    void SpeedButton6Click(plat::TObject* sender);

    // --- language ---
    void Image35Click(plat::TObject* sender);
    void Image34Click(plat::TObject* sender);
    void Image36Click(plat::TObject* sender);
    void Image37Click(plat::TObject* sender);
    void ChangeLanguage();
    // Toggles the model pictures and the four On/Off buttons.
    void swappics();
    // Shows the controls of the four-switch model (true) or of the one-switch model (false).
    void SMode(bool fourSwitches);

    // --- global options and settings to controls ---
    // Every option control into the settings view: lists, check boxes, the switch group's
    // option boxes and names, and the enable boxes of the routing window.
    void ParaSet();
    // The option controls' change handlers. Each stores the device value of what its control
    // now shows into its option's field, as the option's row in globalOptions describes, and
    // then does what follows. A list's handler runs for a pick, also of the item shown and of an
    // item whose text was typed; a check box's whenever its state changes, also from code.
    void ComboBox2Change(plat::TObject* sender);
    void ComboBox1Change(plat::TObject* sender);
    void ComboBox5Change(plat::TObject* sender);
    void ComboBox10Change(plat::TObject* sender);
    void ComboBox7Change(plat::TObject* sender);
    void ComboBox6Change(plat::TObject* sender);
    void ColorBox1Change(plat::TObject* sender);
    void ComboBox8Change(plat::TObject* sender);
    void ComboBox12Change(plat::TObject* sender);
    void ComboBox9Change(plat::TObject* sender);
    void ComboBox13Change(plat::TObject* sender);
    void ComboBox3Change(plat::TObject* sender);
    void ComboBox14Change(plat::TObject* sender);
    void ComboBoxH1Change(plat::TObject* sender);
    void CheckBox3Change(plat::TObject* sender);
    void CheckBox4Change(plat::TObject* sender);
    void CheckBox2Change(plat::TObject* sender);
    void CheckBox5Change(plat::TObject* sender);
    // The hidden "Routing" box shows and hides the routing window.
    void CheckBox1Change(plat::TObject* sender);
    // Shows or hides the hidden service controls.
    void Image41DblClick(plat::TObject* sender);
    // ColorBox1 follows the brightness: disabled showing "Off" while the display is off, else
    // enabled showing the stored colour.
    void ShowDisplayColor();
    // What the option's control shows: its selected item (-1 for none), or 1 for a checked box
    // and 0 for a clear one. The report reads the options through this.
    int ShownPosition(TOption option) const override;

    // --- report ---
    void SpeedButton7Click(plat::TObject* sender);

    // --- what loading and saving report ---
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowFileError(const std::string& text) override;
    void SetCaption(const std::string& caption) override;
    void ShowLoadedSettings() override;

    // --- colour schemes and the about window ---
    // Recolours the window from the scheme it shows (dark or the desktop's light one) to the
    // other; the channel list has the focus afterwards.
    void SwapStyle();
    void Panel1DblClick(plat::TObject* sender);
    // The device pictures open the about window.
    void Image10Click(plat::TObject* sender);
    void Image11Click(plat::TObject* sender);
    void Image12Click(plat::TObject* sender);
    void Image13Click(plat::TObject* sender);

    // The creation handler: caption, colours of the jack strip and of the amber wires.
    void FormCreate();
    // Centres each arrow picture Image1..Image9 on its wire Shape118..Shape126.
    void AlignArrows();
    // Pen and brush of every wire of `zone` (0 red, 1 green, 2 yellow).
    void SetWireColour(int zone, plat::TColor colour);

    // The zone button of `input` (1..7) in `zone` (0 red/A, 1 green/B, 2 yellow/C).
    plat::TSpeedButton* ZoneButton(int zone, int input) const;

    // --- the frame ---
    plat::TPanel* Panel1 = nullptr;
    std::unique_ptr<plat::TOpenDialog> OpenDialog1;
    std::unique_ptr<plat::TSaveDialog> SaveDialog1;

    // --- connection diagram ---
    plat::TStaticText *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr,
                      *StaticText4 = nullptr, *StaticText5 = nullptr, *StaticText6 = nullptr,
                      *StaticText7 = nullptr, *StaticText8 = nullptr, *StaticText9 = nullptr,
                      *StaticText10 = nullptr;
    plat::TSpeedButton *SpeedButton1A = nullptr, *SpeedButton1B = nullptr, *SpeedButton1C = nullptr,
                       *SpeedButton2A = nullptr, *SpeedButton2B = nullptr, *SpeedButton2C = nullptr,
                       *SpeedButton3A = nullptr, *SpeedButton3B = nullptr, *SpeedButton3C = nullptr,
                       *SpeedButton4A = nullptr, *SpeedButton4B = nullptr, *SpeedButton4C = nullptr,
                       *SpeedButton5A = nullptr, *SpeedButton5B = nullptr, *SpeedButton5C = nullptr,
                       *SpeedButton6A = nullptr, *SpeedButton6B = nullptr, *SpeedButton6C = nullptr,
                       *SpeedButton7A = nullptr, *SpeedButton7B = nullptr, *SpeedButton7C = nullptr;
    plat::TSpeedButton *SpeedButtonAA = nullptr, *SpeedButtonBB = nullptr, *SpeedButtonCC = nullptr;
    plat::TEdit *EditRed = nullptr, *EditGrn = nullptr, *EditYel = nullptr;
    plat::TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr,
                 *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr,
                 *Image9 = nullptr, *Image38 = nullptr, *Image39 = nullptr, *Image40 = nullptr;

    // --- attenuation fields ---
    plat::TEdit *EditE1 = nullptr, *EditE2 = nullptr, *EditE3 = nullptr, *EditE4 = nullptr,
                *EditE5 = nullptr, *EditE6 = nullptr, *EditE7 = nullptr;
    plat::TEdit *EditAL = nullptr, *EditAR = nullptr, *EditBL = nullptr, *EditBR = nullptr,
                *EditCL = nullptr, *EditCR = nullptr;

    // --- channels ---
    plat::TGroupBox* GroupBox4 = nullptr;
    plat::TLabel *Label4 = nullptr, *Label18 = nullptr;
    plat::TComboBox* ComboBox4 = nullptr;
    plat::TListBox* ListBox1 = nullptr;
    plat::TGroupBox* GroupBoxMM = nullptr;
    plat::TLabel *Label21 = nullptr, *Label20 = nullptr;
    plat::TComboBox* ComboBox14 = nullptr;
    plat::TListBox* ListBox2 = nullptr;

    // --- external switches ---
    plat::TGroupBox* GroupBoxEXX = nullptr;
    plat::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    plat::TImage *Image14 = nullptr, *Image15 = nullptr, *Image16 = nullptr;
    plat::TCheckBox *CheckBoxAkt1 = nullptr, *CheckBoxAkt2 = nullptr, *CheckBoxAkt3 = nullptr,
                    *CheckBoxAkt4 = nullptr;
    plat::TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                       *SpeedButton4 = nullptr;
    plat::TEdit *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr;
    plat::TBevel* Bevel2 = nullptr;
    plat::TCheckBox *CheckBoxPhase1 = nullptr, *CheckBoxPhase2 = nullptr, *CheckBoxPhase3 = nullptr,
                    *CheckBoxPhase4 = nullptr;
    plat::TCheckBox *CheckBoxAusStb1 = nullptr, *CheckBoxAusStb2 = nullptr,
                    *CheckBoxAusStb3 = nullptr, *CheckBoxAusStb4 = nullptr;
    plat::TCheckBox *CheckBoxAusAus1 = nullptr, *CheckBoxAusAus2 = nullptr,
                    *CheckBoxAusAus3 = nullptr, *CheckBoxAusAus4 = nullptr;
    plat::TLabel *Label22 = nullptr, *Label19 = nullptr, *Label1 = nullptr, *Label2 = nullptr,
                 *Label3 = nullptr, *Label24 = nullptr, *Label23 = nullptr;

    // --- global options ---
    plat::TGroupBox* GroupBox3 = nullptr; // volume
    plat::TLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
                 *Label9 = nullptr;
    plat::TComboBox *ComboBox2 = nullptr, *ComboBox1 = nullptr, *ComboBox5 = nullptr,
                    *ComboBox10 = nullptr, *ComboBox7 = nullptr;
    plat::TGroupBox* GroupBox1 = nullptr; // energy
    plat::TLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    plat::TComboBox *ComboBox12 = nullptr, *ComboBox9 = nullptr, *ComboBox13 = nullptr;
    plat::TCheckBox *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox2 = nullptr;
    plat::TBevel* Bevel1 = nullptr;
    plat::TGroupBox* GroupBox2 = nullptr; // display
    plat::TLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    plat::TComboBox *ComboBox6 = nullptr, *ComboBox8 = nullptr;
    plat::TColorBox* ColorBox1 = nullptr;
    plat::TGroupBox* GroupBox5 = nullptr; // remote control
    plat::TLabel* Label17 = nullptr;
    plat::TComboBox* ComboBox3 = nullptr;
    plat::TCheckBox* CheckBox1 = nullptr; // hidden "Routing"
    plat::TImage *Image35 = nullptr, *Image34 = nullptr, *Image36 = nullptr, *Image37 = nullptr;
    plat::TImage *Image10 = nullptr, *Image11 = nullptr, *Image12 = nullptr, *Image13 = nullptr;
    plat::TCheckBox* CheckBox5 = nullptr;
    plat::TSpeedButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr;
    plat::TImage* Image41 = nullptr;
    plat::TComboBox* ComboBoxH1 = nullptr;

  private:
    void ConnectOptionHandlers();
    void ConnectChannelHandlers();
    void ConnectRoutingHandlers();
    void ConnectAttenuationHandlers();
    void ConnectSwitchHandlers();
    void ConnectLanguageHandlers();
    void ConnectFileHandlers();
    void ConnectReportHandlers();
    void SetLanguage(int language);
    // The flag pictures that switch the language.
    void CreateLanguageFlags();
    // Every caption and hint that follows the language, in `language`.
    void ShowCaptions(int language);
    // The option's list anew in the current language, keeping its selected position (a check
    // box has no list).
    void FillOption(TOption option);
    // The option's control shows the stored value, as its row says.
    void ShowOption(TOption option);
    // The handlers' work: the value of what the option's control shows into the settings, then
    // what follows.
    void StoreOption(TOption option);
    // What the options' item lists depend on now.
    TItemContext ItemContext() const;
    // The channel list from the settings, row 0 selected (no event).
    void FillChannelList();
    // The memory list from the settings, no row selected.
    void FillMemoryList();
    void ConnectStyleHandlers();
    void ConnectAboutHandlers();
    void ShowAboutBox();
    // Stores a slider position into the value that `tag` names; any other tag stores nothing.
    void StoreSliderValue(int tag, int position);
    // The off-at-off and phase boxes' handler: box `k` of option row `row` into its bit.
    void OptionBoxChange(std::size_t row, int k);
    // Renames the selected row of `list` and the name behind it, `nameOf`(row); the prompt's
    // second line is phrase `kindPhrase`.
    void RenameRow(plat::TListBox& list, TPhrase kindPhrase,
                   const std::function<TShortName&(int row)>& nameOf);
    // The attenuation field under input n (1..7).
    plat::TEdit& InputField(int n) const;
    // A component of this form found by name; throws when there is none of that kind.
    template <class C> C& Control(const std::string& name) const {
        if (C* c = FindAs<C>(name)) return *c;
        throw std::logic_error("The main window has no control " + name);
    }

    void CreateJackStrip();
    void CreateRoutingControls();
    void CreateAttenuationControls();
    void CreateChannelControls();
    void CreateSwitchControls();
    void CreateOptionControls();

    // Fonts of the layout; a family that is not installed falls back to the layer's default.
    static plat::TFont tahoma(int pixels, bool bold = false);
    static plat::TFont verdana(int pixels);
};

// The one main window (not owned; see above).
extern TYelkBox* YelkBox;

// Text as the controls show it: a stored name may end inside a character (names are cut
// by bytes), and the broken tail is shown as U+FFFD.
std::string DisplayText(std::string_view text);

} // namespace yelk
