// The editor as a user meets it: start-up, loading and saving through the dialogs,
// switching languages, the channel list and renaming.

#include "EditorFixture.h"

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/SettingsImage.h"

#include <gdk/gdkkeysyms.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace yelk::test {
namespace {

// A double click on a row: the first click selects it.
void userDoubleClick(plat::TListBox& list, int row) {
    // The row is selected by its own click first, so the double click that follows acts on a row
    // that is already selected, as a user's first click of a double click selects it.
    userSelect(list, row);
    userClick(GTK_WIDGET(treeOf(list)), true);
}

// Writes the image's bytes unchanged in binary mode, replacing any file of that name; the write is
// not checked.
void writeImage(const std::string& name, const TSettingsImage& image) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
}

// A settings file made from the defaults with `change` applied.
template <class F> void writeSettings(const std::string& name, F change) {
    // Unlike the fixture's writeSettingsFile, `change` takes no argument and edits the global
    // `settings` directly. FillSDdata then builds `settingsImage` from the changed model, and that
    // image is what gets written. Only `settings` is restored afterwards; `settingsImage` is left
    // holding the written image.
    const TSettings kept = settings;
    // Zeroing before SetDefaults starts the file from the same zeroed model plus defaults that
    // Start gives the editor, so fields SetDefaults leaves alone are zero rather than left over
    // from the running test.
    ZeroFillModel();
    SetDefaults();
    change();
    FillSDdata();
    writeImage(name, settingsImage);
    settings = kept;
}

// The channel list's rows after a plain start: six rows because the count box shows "6".
const std::vector<std::string> defaultRows = {"0 Nix", "1 Tuner",      "2 CD",
                                              "3 TV",  "4 Stereo DVD", "5.1 DVD"};

// ForbidModal turns any window that pops up during start-up into an entry in unexpectedModals
// instead of a hang.
TEST_F(Editor, StartsWithDefaultsInGerman) {
    ForbidModal();
    Start();
    EXPECT_TRUE(unexpectedModals.empty());
    EXPECT_EQ(YelkBox->Caption(), titleText);
    EXPECT_EQ(YelkBox->Label4->Caption(), "Anzahl");
    EXPECT_EQ(YelkBox->GroupBox1->Caption(), "Energie");
    EXPECT_EQ(rows(*YelkBox->ListBox1), defaultRows);
    EXPECT_EQ(YelkBox->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(YelkBox->ComboBox4->Text(), "6");
    EXPECT_EQ(rows(*YelkBox->ListBox2), (std::vector<std::string>{"Speicher A", "Speicher B"}));
    EXPECT_EQ(YelkBox->ComboBox1->Text(), "dB Automatik");
    EXPECT_EQ(YelkBox->ComboBox3->Text(), "19 Audio Pre-Amp");
    EXPECT_EQ(currentChannel, 0);
}

// The file is loaded during Start itself. A channel with its own name shows that name alone
// ("Phono"), while default rows keep their number prefix. A count of 3 gives exactly three rows.
TEST_F(Editor, StartsWithTheFileNamedOnTheCommandLine) {
    writeSettings(path("start.kfg"), [] {
        settings.deviceOptions.language = english;
        settings.deviceOptions.channelCount = 3;
        settings.audioChannels[2].channelName = "Phono";
    });
    ForbidModal();
    Start(path("start.kfg"));
    EXPECT_TRUE(unexpectedModals.empty());
    EXPECT_EQ(YelkBox->Caption(), std::string(titleText) + " - " + path("start.kfg"));
    EXPECT_EQ(rows(*YelkBox->ListBox1), (std::vector<std::string>{"0 Nix", "1 Tuner", "Phono"}));
    EXPECT_EQ(YelkBox->Label4->Caption(), "Quantity");
    EXPECT_EQ(YelkBox->ComboBox4->Text(), "3");
    EXPECT_EQ(currentFileName, path("start.kfg"));
}

// A missing start file is silent: no message box, defaults kept.
TEST_F(Editor, MissingOrDamagedStartFileLeavesTheDefaults) {
    ForbidModal();
    Start(path("missing.kfg"));
    EXPECT_TRUE(unexpectedModals.empty());
    EXPECT_EQ(YelkBox->Caption(), titleText);
    EXPECT_EQ(rows(*YelkBox->ListBox1), defaultRows);
    // The first editor's windows are destroyed before the second Start creates a new set.
    windows.reset();

    writeSettings(path("bad.kfg"), [] {});
    // In and out mode together keep the rest of the file; only its first byte is overwritten with
    // zero.
    std::fstream patch(path("bad.kfg"), std::ios::in | std::ios::out | std::ios::binary);
    patch.put(0);
    patch.close();
    // Registered before Start because the error box appears while the editor is still starting up.
    AnswerMessage();
    Start(path("bad.kfg"));
    // The damaged file is rejected with the German text and the caption "ERROR", and the session
    // keeps the default file name.
    EXPECT_EQ(messages, std::vector<std::string>{"Datei fehlerhaft!"});
    EXPECT_EQ(captions, std::vector<std::string>{"ERROR"});
    EXPECT_EQ(YelkBox->Caption(), titleText);
    EXPECT_EQ(rows(*YelkBox->ListBox1), defaultRows);
    EXPECT_EQ(currentFileName, "YelkI.kfg");
}

TEST_F(Editor, SaveThenLoadThroughTheDialogs) {
    Start();
    userSelect(*YelkBox->ListBox1, 3);
    // The edits go straight into the model, not through the widgets, so the save must take them
    // from the model.
    settings.audioChannels[3].switchAction[2] = -4;
    settings.audioChannels[8].channelName = "Kassette";
    const TSettings edited = settings;

    ChooseFile(path("saved.kfg"));
    YelkBox->SpeedButton6->Click();
    EXPECT_EQ(YelkBox->SaveDialog1->FileName, path("saved.kfg"));
    EXPECT_EQ(currentFileName, "YelkI.kfg"); // saving does not rename the session
    EXPECT_EQ(YelkBox->Caption(), titleText);

    // Resetting to defaults first means the later equality with `edited` can only come from the
    // load.
    SetDefaults();
    ChooseFile(path("saved.kfg"));
    YelkBox->SpeedButton5->Click();
    EXPECT_EQ(settings, edited);
    EXPECT_EQ(YelkBox->Caption(), std::string(titleText) + " - " + path("saved.kfg"));
    // A load selects channel 0 again, although channel 3 was selected before the save.
    EXPECT_EQ(YelkBox->ListBox1->ItemIndex(), 0);

    // The next save offers the loaded file; saving elsewhere keeps it as the session's file.
    ChooseFile(path("elsewhere.kfg"));
    YelkBox->SpeedButton6->Click();
    EXPECT_TRUE(std::filesystem::exists(path("elsewhere.kfg")));
    // Cancelling shows that the save dialog was offered the loaded file, not the file saved last.
    ChooseFile("");
    YelkBox->SpeedButton6->Click();
    EXPECT_EQ(YelkBox->SaveDialog1->FileName, path("saved.kfg"));
    EXPECT_EQ(currentFileName, path("saved.kfg"));

    // Cancelling the open dialog changes nothing.
    ChooseFile("");
    YelkBox->SpeedButton5->Click();
    EXPECT_EQ(currentFileName, path("saved.kfg"));
}

// A file shorter than a settings image is refused. The message must name the file and the figure
// 512, and neither the model nor the caption may change.
TEST_F(Editor, FailedLoadShowsTheReasonAndChangesNothing) {
    Start();
    std::ofstream(path("short.kfg")) << "too short";
    const TSettings before = settings;
    // The open dialog comes first; the error box after it.
    ChooseFile(path("short.kfg"), [this] { AnswerMessage(); });
    YelkBox->SpeedButton5->Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(path("short.kfg")), std::string::npos);
    EXPECT_NE(messages[0].find("512"), std::string::npos);
    EXPECT_EQ(settings, before);
    EXPECT_EQ(YelkBox->Caption(), titleText);
}

TEST_F(Editor, LanguageSwitchKeepsSelectionsAndRenamesDefaultMemories) {
    Start();
    settings.memoryName[1] = "Nacht";
    // Only one box is cleared, so the switch must keep an empty selection as well as real ones.
    YelkBox->ComboBox1->setItemIndex(4); // a % unit: the muting list follows it
    // One box is cleared so the switch must keep an empty selection as well as real ones.
    YelkBox->ComboBox9->setItemIndex(-1);
    std::vector<plat::TComboBox*> boxes = {
        YelkBox->ComboBox1, YelkBox->ComboBox2,  YelkBox->ComboBox3,  YelkBox->ComboBox4,
        YelkBox->ComboBox5, YelkBox->ComboBox6,  YelkBox->ComboBox7,  YelkBox->ComboBox8,
        YelkBox->ComboBox9, YelkBox->ComboBox10, YelkBox->ComboBox12, YelkBox->ComboBox13,
        YelkBox->ComboBox14};
    std::vector<int> selected;
    for (auto* box : boxes)
        selected.push_back(box->ItemIndex());
    const int color = YelkBox->ColorBox1->ItemIndex();
    const TSettings before = settings;

    struct Case {
        plat::TImage* flag;
        int language;
        const char* label4;
        const char* unit;
        const char* memoryA;
    };
    // German comes last, so the loop ends back in the language the editor started in.
    const Case cases[] = {
        {YelkBox->Image35, english, "Quantity", "% 1x", "Memory A"},
        {YelkBox->Image36, french, "Quantité ", "% 1x", "Mémoire A"},
        {YelkBox->Image37, spanish, "Cantidad", "% 1x", "Memoria A"},
        {YelkBox->Image34, german, "Anzahl", "% 1x", "Speicher A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        userClick(c.flag->Widget());
        EXPECT_EQ(settings.deviceOptions.language, c.language);
        EXPECT_EQ(YelkBox->Label4->Caption(), c.label4);
        EXPECT_EQ(YelkBox->ComboBox1->Text(), c.unit);
        // With a % unit the muting list's first item is "10%" in every language; only the unit
        // decides it.
        EXPECT_EQ(YelkBox->ComboBox5->Item(0), "10%");
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(boxes[i]->ItemIndex(), selected[i]) << i;
        EXPECT_EQ(YelkBox->ColorBox1->ItemIndex(), color);
        // The colour names are replaced by the language's texts, while the picked index stays.
        EXPECT_EQ(YelkBox->ColorBox1->Item(1), listItem(colorItems, c.language, 1));
        // Memory A follows the language, but the name the user gave memory 1 ("Nacht") is never
        // replaced.
        EXPECT_EQ(rows(*YelkBox->ListBox2), (std::vector<std::string>{c.memoryA, "Nacht"}));
        EXPECT_EQ(YelkBox->ListBox2->ItemIndex(), -1);
        // Default names are rewritten for memories that still carry one, up to index 7.
        EXPECT_EQ(settings.memoryName[7].view(), listItem(defaultMemoryNames, c.language, 7));
        // Nothing but the language and the default memory names changes.
        TSettings expected = before;
        expected.deviceOptions.language = static_cast<std::uint8_t>(c.language);
        // Index 1 is left out, so the user's own name must come through the switch unchanged.
        for (int k : {0, 2, 3, 4, 5, 6, 7})
            expected.memoryName[k] = settings.memoryName[k];
        EXPECT_EQ(settings, expected);
    }
    // The print window's buttons are re-texted too: after the loop it is German again.
    EXPECT_EQ(PrintBox->BitBtn2.Caption(), "Abbrechen");
}

TEST_F(Editor, ChannelCountKeepsHiddenChannels) {
    Start();
    userSelect(*YelkBox->ListBox1, 5);
    EXPECT_EQ(currentChannel, 5);
    EXPECT_TRUE(YelkBox->SpeedButton4A->Down());
    // Set in the model on channel 5, which the next pick hides.
    settings.audioChannels[5].attCR = 7;

    // Three channels leave the selected channel 5 out of the list, so the selection falls back to
    // row 0 and currentChannel to 0.
    userPick(*YelkBox->ComboBox4, 1); // "3"
    EXPECT_EQ(settings.deviceOptions.channelCount, 3);
    EXPECT_EQ(rows(*YelkBox->ListBox1), (std::vector<std::string>{"0 Nix", "1 Tuner", "2 CD"}));
    EXPECT_EQ(YelkBox->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(currentChannel, 0);
    EXPECT_FALSE(YelkBox->SpeedButton4A->Down());

    userPick(*YelkBox->ComboBox4, 8); // "10"
    EXPECT_EQ(YelkBox->ListBox1->Count(), 10);
    userSelect(*YelkBox->ListBox1, 5);
    // Channel 5 shows again with its attCR of 7 as "-7dB", together with its buttons down, so
    // shrinking the count dropped no channel data.
    EXPECT_EQ(YelkBox->EditCR->Text(), "-7dB");
    EXPECT_TRUE(YelkBox->SpeedButton4A->Down());
    EXPECT_TRUE(YelkBox->SpeedButton5B->Down());
    EXPECT_TRUE(YelkBox->SpeedButton6C->Down());
}

TEST_F(Editor, ChannelViewShowsSwitchActions) {
    Start();
    TAudioChannel& ch = settings.audioChannels[2];
    // Three kinds of switch action are set on channel 2: a positive value, a negative value and
    // zero.
    ch.switchAction[1] = 1, ch.switchAction[2] = -6, ch.switchAction[3] = 0;
    ch.inputGain[3] = 6;
    const TSettings before = settings;
    userSelect(*YelkBox->ListBox1, 2);
    // Selecting a channel only shows its values; filling the widgets must not write back into the
    // model.
    EXPECT_EQ(settings, before); // showing a channel changes no setting
    EXPECT_TRUE(YelkBox->CheckBoxAkt1->Checked());
    EXPECT_TRUE(YelkBox->SpeedButton1->Enabled());
    EXPECT_TRUE(YelkBox->SpeedButton1->Down());
    EXPECT_EQ(YelkBox->Edit10->Text(), "0s");
    EXPECT_TRUE(YelkBox->CheckBoxAkt2->Checked());
    EXPECT_FALSE(YelkBox->SpeedButton2->Down());
    EXPECT_EQ(YelkBox->Edit11->Text(), "5s");
    EXPECT_FALSE(YelkBox->CheckBoxAkt3->Checked());
    // An action of 0 leaves the box unchecked and disables its button and time field, which still
    // shows "0s".
    EXPECT_FALSE(YelkBox->SpeedButton3->Enabled());
    EXPECT_FALSE(YelkBox->Edit12->Enabled());
    EXPECT_EQ(YelkBox->Edit12->Text(), "0s");
    EXPECT_EQ(YelkBox->EditE3->Text(), "-6dB");
    // No UI update may be left open once the channel has been shown.
    EXPECT_EQ(updatingUI, 0);
}

TEST_F(Editor, RenamingChannelsAndMemories) {
    Start();
    struct Case {
        const char* what;
        std::function<void(GtkWidget*)> answer;
        std::string expected;
    };
    // Each answer sets the edit's text directly, then presses the key on the rename window `w`.
    auto type = [](std::string text, guint key) {
        return [text, key](GtkWidget* w) {
            gtk_entry_set_text(GTK_ENTRY(EditBox->Edit1.Widget()), text.c_str());
            pressKey(w, key);
        };
    };
    // Each "ä" takes two bytes in UTF-8, so seven fit into 15 bytes (14) and an eighth would need
    // 16; hence "äääääää" below.
    const std::string fifteenTwoByte = "ääääääääääääääää";
    // All cases rename channel 1 in turn, so each expectation depends on the one before: once
    // "Radio" is confirmed, Escape, Cancel and the close box must all leave "Radio".
    const Case cases[] = {
        {"Enter confirms", type("Radio", GDK_KEY_Return), "Radio"},
        {"Escape cancels", type("Nein", GDK_KEY_Escape), "Radio"},
        {"Cancel button", [](GtkWidget*) { EditBox->BitBtn2.Click(); }, "Radio"},
        {"close box", pressCloseBox, "Radio"},
        {"empty name", type("", GDK_KEY_Return), ""},
        {"fifteen ASCII", type("ABCDEFGHIJKLMNO", GDK_KEY_Return), "ABCDEFGHIJKLMNO"},
        {"two-byte letters keep those that fit 15 bytes", type(fifteenTwoByte, GDK_KEY_Return),
         "äääääää"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string prompt1, prompt2, shown;
        // The prompts and the offered text are read when the window opens, before the answer
        // changes anything.
        OnModal([&](GtkWidget* w) {
            prompt1 = EditBox->StaticText1.Caption();
            prompt2 = EditBox->StaticText2.Caption();
            shown = EditBox->Edit1.Text();
            c.answer(w);
        });
        const std::string before = YelkBox->ListBox1->Item(1);
        userDoubleClick(*YelkBox->ListBox1, 1);
        EXPECT_EQ(prompt1, "Neuer Name des");
        EXPECT_EQ(prompt2, "Audio-Channel");
        EXPECT_EQ(shown, before);
        EXPECT_EQ(settings.audioChannels[1].channelName.view(), c.expected);
        EXPECT_EQ(YelkBox->ListBox1->Item(1), c.expected);
        // Renaming keeps row 1 selected.
        EXPECT_EQ(YelkBox->ListBox1->ItemIndex(), 1);
    }

    std::string prompt2;
    OnModal([&](GtkWidget* w) {
        prompt2 = EditBox->StaticText2.Caption();
        type("Abend", GDK_KEY_Return)(w);
    });
    userDoubleClick(*YelkBox->ListBox2, 1);
    // The memory list uses the same window with its own second prompt line, and only the renamed
    // memory changes.
    EXPECT_EQ(prompt2, "Speichers");
    EXPECT_EQ(settings.memoryName[1].view(), "Abend");
    EXPECT_EQ(settings.memoryName[0].view(), "Speicher A");
    EXPECT_EQ(rows(*YelkBox->ListBox2), (std::vector<std::string>{"Speicher A", "Abend"}));
}

// A name the file cannot hold whole keeps the whole characters that fit into its 15 bytes:
// the list, the model and the saved file agree, and the file never holds half a character.
TEST_F(Editor, RenamedNamesAreSavedAsWholeCharacters) {
    Start();
    auto times = [](int n, const std::string& s) {
        std::string r;
        for (int i = 0; i < n; ++i)
            r += s;
        return r;
    };
    struct Case {
        std::string typed, stored;
    };
    // "Kanal 4" is 7 bytes and each "€" 3, so two of them make 13 bytes and a third would reach
    // 16.
    const Case cases[] = {
        {times(7, "é"), times(7, "é")},                       // 14 bytes: fits
        {times(8, "é"), times(7, "é")},                       // 16 bytes
        {times(16, "é"), times(7, "é")},                      // the field takes 15 of them
        {"Kanal " + times(3, "€"), "Kanal " + times(3, "€")}, // 15 bytes exactly
        {"Kanal 4" + times(3, "€"), "Kanal 4" + times(2, "€")},
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both lists get the same text, so channel 1 and memory 1 must be cut in the same way.
        for (plat::TListBox* list : {YelkBox->ListBox1, YelkBox->ListBox2}) {
            OnModal([&](GtkWidget* w) {
                userType(EditBox->Edit1, c.typed);
                pressKey(w, GDK_KEY_Return);
            });
            userDoubleClick(*list, 1);
            EXPECT_EQ(list->Item(1), c.stored);
        }
        EXPECT_EQ(settings.audioChannels[1].channelName.view(), c.stored);
        EXPECT_EQ(settings.memoryName[1].view(), c.stored);

        const std::string file = path("names" + std::to_string(saves++) + ".kfg");
        const std::string saved = saveWithButton(file);
        // A saved settings file is always 1024 bytes here.
        ASSERT_EQ(saved.size(), 1024u);
        // The expected 16-byte field is the name, a zero byte, then 0xFF padding. A 14-byte name
        // gets one 0xFF byte, and a 15-byte name such as "Kanal €€€" fills all 16 with its zero
        // and no 0xFF.
        std::string field = c.stored + '\0';
        field.append(16 - field.size(), '\xFF');
        EXPECT_EQ(saved.substr(0x180 + 64, 16), field) << "channel 1";
        EXPECT_EQ(saved.substr(0x040 + 16, 16), field) << "memory 1";

        // Loaded again, the name is what was shown, with nothing replaced.
        ChooseFile(file);
        YelkBox->SpeedButton5->Click();
        EXPECT_EQ(YelkBox->ListBox1->Item(1), c.stored);
        EXPECT_EQ(YelkBox->ListBox2->Item(1), c.stored);
    }
}

// Typed key by key or pasted into the rename window, a name keeps a beginning of what the user
// put in: no letter typed after one that did not fit, and a blank for a line break or a tab.
TEST_F(Editor, RenamedNamesKeepABeginningOfWhatWasTypedOrPasted) {
    Start();
    GtkWidget* edit = EditBox->Edit1.Widget();
    // The old name is selected as the window opens: what comes first replaces it.
    OnModal([&](GtkWidget* w) {
        ::test::typeKeys(edit, "Plattenspielerü-Ost");
        pressKey(w, GDK_KEY_Return);
    });
    userDoubleClick(*YelkBox->ListBox1, 1);
    // "Plattenspieler" is 14 bytes and "ü" needs two more, so it does not fit. "-Ost" is then
    // dropped as well, although "-" alone would have fit.
    EXPECT_EQ(settings.audioChannels[1].channelName.view(), "Plattenspieler");
    // The next use of the window is a new run of typing.
    OnModal([&](GtkWidget* w) {
        ::test::typeKeys(edit, "Plattenspieler2");
        pressKey(w, GDK_KEY_Return);
    });
    // "Plattenspieler2" is exactly 15 bytes, so a fresh run of typing takes it whole.
    userDoubleClick(*YelkBox->ListBox1, 1);
    OnModal([&](GtkWidget* w) {
        ::test::pasteText(edit, "Abend\r\nMusik\t");
        pressKey(w, GDK_KEY_Return);
    });
    userDoubleClick(*YelkBox->ListBox2, 1);
    EXPECT_EQ(settings.audioChannels[1].channelName.view(), "Plattenspieler2");
    EXPECT_EQ(YelkBox->ListBox1->Item(1), "Plattenspieler2");
    // The pasted "\r\n" becomes two blanks and the tab one, giving 13 bytes.
    EXPECT_EQ(settings.memoryName[1].view(), "Abend  Musik ");
    EXPECT_EQ(YelkBox->ListBox2->Item(1), "Abend  Musik ");

    const std::string saved = saveWithButton(path("renamed.kfg"));
    ASSERT_EQ(saved.size(), 1024u);
    // 15 bytes plus the zero fill the field, so there is no 0xFF padding.
    EXPECT_EQ(saved.substr(0x180 + 64, 16), std::string("Plattenspieler2\0", 16)) << "channel 1";
    // 13 bytes, the zero, then two 0xFF bytes of padding.
    EXPECT_EQ(saved.substr(0x040 + 16, 16), std::string("Abend  Musik \0\xFF\xFF", 16))
        << "memory 1";
}

// A double click below a list's rows selects nothing; the memory list has no selected row after
// every start. Through the X server, as a user's double click arrives.
TEST_F(Editor, DoubleClickBelowTheRowsRenamesNothingAndSaysNothing) {
    Start();
    // Clears the channel list's selection so both lists start with none selected.
    YelkBox->ListBox1->setItemIndex(-1);
    const TSettings before = settings;
    // Errors are recorded rather than shown, and earlier ones cleared, so lastErrorText reports
    // only what this double click caused.
    plat::Application::setErrorDialogSuppressed(true);
    plat::Application::clearLastError();
    ForbidModal();
    for (plat::TListBox* list : {YelkBox->ListBox1, YelkBox->ListBox2}) {
        SCOPED_TRACE(list->Name());
        ASSERT_EQ(list->ItemIndex(), -1);
        GtkAllocation a;
        gtk_widget_get_allocation(list->Widget(), &a);
        // The point is 4 pixels above the list's bottom edge, below the few rows either list
        // holds, and the click goes through the X server.
        serverClick(*list, a.width / 2, a.height - 4, 2);
        EXPECT_EQ(list->ItemIndex(), -1);
    }
    // Switched back before the checks, so a failing expectation cannot leave dialogs suppressed.
    plat::Application::setErrorDialogSuppressed(false);
    EXPECT_EQ(plat::Application::lastErrorText(), "");
    EXPECT_TRUE(unexpectedModals.empty());
    EXPECT_TRUE(settings == before);
}

} // namespace
} // namespace yelk::test

namespace yelk::test {
namespace {

// Where `widget` lies inside `ancestor`, and how wide it wants to be.
struct Extent {
    int left, width, wanted;
};
// `left` is the widget's origin in the ancestor's coordinates, `width` the space it was given and
// `wanted` the width it asks for. A caption is cut off when width is less than wanted.
Extent extentIn(GtkWidget* widget, GtkWidget* ancestor) {
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, ancestor, 0, 0, &x, &y);
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    GtkRequisition r;
    gtk_widget_size_request(widget, &r);
    return {x, a.width, r.width};
}

// Every caption that the language switch writes must be shown whole and stay inside
// its group box, in all four languages (with YELK_SHOT_DIR set, each is saved too).
TEST_F(Editor, CaptionsFitInEveryLanguage) {
    Start();
    const char* captioned[] = {
        "Label1",  "Label2",  "Label3",  "Label4",    "Label5",    "Label6",   "Label7",
        "Label8",  "Label9",  "Label10", "Label11",   "Label12",   "Label13",  "Label14",
        "Label15", "Label16", "Label17", "Label18",   "Label19",   "Label20",  "Label21",
        "Label22", "Label23", "Label24", "CheckBox2", "CheckBox3", "CheckBox4"};
    // Starting with English leaves the editor's German start texts behind before German is
    // checked.
    const std::pair<plat::TImage*, const char*> flags[] = {{YelkBox->Image35, "english"},
                                                           {YelkBox->Image34, "german"},
                                                           {YelkBox->Image36, "french"},
                                                           {YelkBox->Image37, "spanish"}};
    for (const auto& [flag, language] : flags) {
        SCOPED_TRACE(language);
        userClick(flag->Widget());
        settle();
        for (const char* name : captioned) {
            plat::TControl* control = YelkBox->FindComponent(name);
            ASSERT_NE(control, nullptr) << name;
            // Walks up the parents to the nearest group box, which may sit more than one level
            // above the caption.
            plat::TControl* group = control->Parent();
            while (group && !dynamic_cast<plat::TGroupBox*>(group))
                group = group->Parent();
            ASSERT_NE(group, nullptr) << name;
            const Extent e = extentIn(control->Widget(), group->Widget());
            EXPECT_GE(e.width, e.wanted) << name << " is cut off";
            // `left` is measured inside the group, so its right edge is compared with the group's
            // own width.
            EXPECT_LE(e.left + e.width, group->Width()) << name << " runs out of " << group->Name();
        }
        // Every language's main window is saved as a shot, named by its language.
        saveShot(*YelkBox, std::string("main-") + language);
    }
}

} // namespace
} // namespace yelk::test
