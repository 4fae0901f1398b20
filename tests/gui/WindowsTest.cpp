// The six windows as the program creates them: order, first show, frames, the modal dialogs'
// ways of closing and the rename edit's limit.
// With YELK_SHOT_DIR set, every secondary window is also saved there as a PNG while it is shown.

#include "MainWindow/Windows.h"

#include "GuiSupport.h"

#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include <functional>
#include <string>
#include <vector>

using namespace yelk;
using namespace yelk::test;

namespace {

// The windows as the program creates them, the main window shown once; one set for the suite.
class Windows : public ::testing::Test {
  protected:
    // Runs once before the suite's tests: CreateWindows builds the whole set, and only the main
    // window is shown, which the first test checks the other five against; settle() comes before
    // any test reads visibility or sizes.
    static void SetUpTestSuite() {
        windows = CreateWindows();
        YelkBox->Show();
        settle();
    }
    // Destroys the set after the suite's last test; while a set is held, a further CreateWindows
    // call throws, as the first test checks.
    static void TearDownTestSuite() { windows.reset(); }

    // Static, so every test shares the one set, and the globals YelkBox, EditBox and the rest
    // point into it (CurrentWindows() returns this same pointer).
    static std::unique_ptr<WindowSet> windows;
};
std::unique_ptr<WindowSet> Windows::windows;

TEST_F(Windows, CreatedInOrderAndOnlyTheMainWindowShows) {
    std::vector<plat::TForm*> expected = {YelkBox, AboutBox, SliderBox,
                                          EditBox, PrintBox, IRouteBox};
    for (plat::TForm* form : expected)
        ASSERT_NE(form, nullptr);
    // The main window comes first, then About, Slider, Edit, Print and IRoute, exactly as in
    // `expected`.
    EXPECT_EQ(windows->CreationOrder(), expected);
    EXPECT_EQ(CurrentWindows(), windows.get());
    EXPECT_EQ(plat::Application::mainForm(), YelkBox);
    EXPECT_THROW(CreateWindows(), std::logic_error);

    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(YelkBox->Window())));
    for (plat::TForm* form :
         {static_cast<plat::TForm*>(AboutBox), static_cast<plat::TForm*>(SliderBox),
          static_cast<plat::TForm*>(EditBox), static_cast<plat::TForm*>(PrintBox),
          static_cast<plat::TForm*>(IRouteBox)}) {
        EXPECT_FALSE(form->Visible()) << form->Name();
        EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(form->Window()))) << form->Name();
    }
}

TEST_F(Windows, SecondaryFramesHaveTheirSizeTitleAndBorder) {
    struct Frame {
        plat::TForm* form;
        const char* title;
        int width, height;
        bool resizable;
    };
    // Sizes are those of the window's client child after showing, not of the outer window; the
    // slider's title is empty and only the Print and IRoute boxes resize.
    const Frame frames[] = {
        {AboutBox, "AboutBox", 335, 169, false},  {SliderBox, "", 200, 140, false},
        {EditBox, "EditBox", 290, 173, false},    {PrintBox, "PrintBox", 480, 480, true},
        {IRouteBox, "IRouteBox", 556, 483, true},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.form->Name());
        GtkWindow* window = f.form->Window();
        EXPECT_STREQ(gtk_window_get_title(window), f.title);
        EXPECT_EQ(gtk_window_get_resizable(window), f.resizable);
        f.form->Show();
        settle();
        GtkAllocation client;
        gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(window)), &client);
        EXPECT_EQ(client.width, f.width);
        EXPECT_EQ(client.height, f.height);
        // The form is hidden again so every secondary window is left hidden, as the first test
        // expects of them.
        saveShot(*f.form, f.form->Name());
        f.form->Hide();
    }
}

// Runs `action` inside the form's modal loop and returns the modal result.
int runModal(plat::TForm& form, const std::function<void(GtkWidget*)>& action) {
    // The action is registered before ShowModal, so it runs inside the modal loop and is what
    // closes the dialog.
    plat::Application::onNextModal(action);
    return form.ShowModal();
}

TEST_F(Windows, ModalDialogsReportHowTheyWereClosed) {
    // Each lambda keeps a reference to a button that is a member of a form of the shared set,
    // which outlives the cases.
    auto button = [](plat::TButton& b) { return [&b](GtkWidget*) { b.Click(); }; };
    auto key = [](guint keyval) { return [keyval](GtkWidget* w) { pressKey(w, keyval); }; };
    struct Case {
        const char* what;
        plat::TForm* form;
        std::function<void(GtkWidget*)> action;
        int result;
    };
    const Case cases[] = {
        {"rename: Enter", EditBox, key(GDK_Return), plat::mrOK},
        {"rename: Escape", EditBox, key(GDK_Escape), plat::mrCancel},
        {"rename: close box", EditBox, pressCloseBox, plat::mrCancel},
        {"rename: OK", EditBox, button(EditBox->BitBtn1), plat::mrOK},
        {"rename: Cancel", EditBox, button(EditBox->BitBtn2), plat::mrCancel},
        {"about: Jou!", AboutBox, button(AboutBox->BitBtn1), plat::mrOK},
        {"about: close box", AboutBox, pressCloseBox, plat::mrCancel},
        {"slider: Enter", SliderBox, key(GDK_Return), plat::mrOK},
        {"slider: OK", SliderBox, button(SliderBox->BitBtn1), plat::mrOK},
        {"slider: close box", SliderBox, pressCloseBox, plat::mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tag is set to 12 before every case: after a slider case it must read 0, and after
        // any other it stays 12, since closing the slider clears it.
        SliderBox->TrackBar1.setTag(12);
        EXPECT_EQ(runModal(*c.form, c.action), c.result);
        EXPECT_FALSE(c.form->Visible());
        // Closing the slider in any way leaves it editing nothing.
        EXPECT_EQ(SliderBox->TrackBar1.Tag(), c.form == SliderBox ? 0 : 12);
    }
    // Leaves the slider editing nothing for later tests.
    SliderBox->TrackBar1.setTag(0);
}

TEST_F(Windows, RenameStartsInTheEditAndTakesFifteenTypedCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Counted in UTF-8 bytes: each ä takes 2, so 7 of them use 14 bytes and an 8th would need 16;
    // "Kanal 4" takes 7 and each € takes 3, so two make 13 and a third would make 16.
    const Case cases[] = {
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        // The field takes the whole characters that fit the 15 bytes the file keeps.
        {"äöüäöüäöüäöüäöüäöü", "äöüäöüä"},
        {"Kanal 4€€€", "Kanal 4€€"},
        {"Tuner", "Tuner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Captions and the old name are reset for each case, so every case starts from the same
        // dialog state.
        EditBox->StaticText1.setCaption("New Name of the");
        EditBox->StaticText2.setCaption("Audio-Channel");
        EditBox->Edit1.setText("old name");
        GtkWidget* focus = nullptr;
        std::string shown;
        int result = runModal(*EditBox, [&](GtkWidget* w) {
            focus = gtk_window_get_focus(GTK_WINDOW(w));
            // Typing replaces the selected old name.
            gtk_editable_delete_selection(GTK_EDITABLE(focus));
            gint at = gtk_editable_get_position(GTK_EDITABLE(focus));
            gtk_editable_insert_text(GTK_EDITABLE(focus), c.typed, -1, &at);
            // Read before Enter, so this is what the edit's limit kept, not what the dialog
            // stored.
            shown = EditBox->Edit1.Text();
            settle();
            saveShot(*EditBox, "EditBox-typed");
            pressKey(w, GDK_Return);
        });
        // Focus is captured inside the loop, showing where each opening of the dialog put it.
        EXPECT_EQ(focus, EditBox->Edit1.Widget());
        EXPECT_EQ(result, plat::mrOK);
        EXPECT_EQ(shown, c.kept);
    }
}

} // namespace
