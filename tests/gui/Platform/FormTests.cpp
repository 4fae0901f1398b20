// Forms: modal loop, modal results, the close handler on every way of closing, Enter and Escape,
// look-up by name, OnShow, the general error dialog.
// Look-up by name also finds the first of two with one name, and a control renamed since.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"

using namespace plat;

namespace {

// A dialog laid out like the rename window: an edit, OK and Cancel.
class EditDialog : public TForm {
  public:
    // Each handler only counts its calls, so a test can check that one way of closing ran OnClose
    // exactly once and that showing ran OnShow once.
    EditDialog() : TForm("EditBox", 290, 173) {
        auto& group = add<TGroupBox>(*this, "GroupBox1", 8, 0, 273, 166);
        edit = &add<TEdit>(group, "Edit1", 14, 96, 241, 37);
        edit->setMaxLength(15);
        ok = &add<TBitBtn>(group, "BitBtn1", 162, 8, 93, 30);
        // The tests expect the kind set here to end ShowModal: a click on OK ends it with mrOK,
        // and a click on Cancel ends it with mrCancel.
        ok->setKind(TBitBtnKind::bkOK);
        cancel = &add<TBitBtn>(group, "BitBtn2", 162, 48, 93, 30);
        cancel->setKind(TBitBtnKind::bkCancel);
        OnClose = [this](TObject*, TCloseAction&) { ++closes; };
        OnShow = [this](TObject*) { ++shows; };
    }
    TEdit* edit;
    TBitBtn* ok;
    TBitBtn* cancel;
    int closes = 0;
    int shows = 0;
};

// Members are built in declaration order, so the main form exists before the dialog and is
// destroyed after it.
class FormTest : public ::testing::Test {
  protected:
    // The main form, so the dialogs under test are secondary windows as in the program.
    std::unique_ptr<TForm> main = std::make_unique<TForm>("Main", 200, 100);
    std::unique_ptr<EditDialog> dialog = std::make_unique<EditDialog>();
};

// act runs inside the modal loop and must end it; result is what ShowModal must then return.
struct CloseCase {
    const char* name;
    std::function<void(EditDialog&, GtkWidget*)> act;
    int result;
};

class ModalCloseTest : public FormTest, public ::testing::WithParamInterface<CloseCase> {};

// Every way of closing must end the loop with its result, run OnClose and OnShow once each, and
// leave form and GTK window hidden.
TEST_P(ModalCloseTest, EveryWayOfClosingEndsTheLoopAndRunsOnClose) {
    const CloseCase& c = GetParam();
    dialog->edit->setText("abc");
    bool wasVisibleInside = false;
    // The callback runs while the loop is going: it records whether the dialog's own window is on
    // screen, then performs the action the test relies on to end ShowModal.
    Application::onNextModal([&](GtkWidget* w) {
        wasVisibleInside = gtk_widget_get_visible(w) && w == GTK_WIDGET(dialog->Window());
        c.act(*dialog, w);
    });
    int result = dialog->ShowModal();
    EXPECT_TRUE(wasVisibleInside);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog->closes, 1);
    EXPECT_EQ(dialog->shows, 1);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(dialog->Window())));
}

// Each case's name becomes the suffix of its test name, so names must stay unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, ModalCloseTest,
    ::testing::Values(
        CloseCase{"OkButton",
                  [](EditDialog& d, GtkWidget*) { gtk_button_clicked(GTK_BUTTON(d.ok->Widget())); },
                  mrOK},
        CloseCase{
            "CancelButton",
            [](EditDialog& d, GtkWidget*) { gtk_button_clicked(GTK_BUTTON(d.cancel->Widget())); },
            mrCancel},
        CloseCase{"EnterInEdit",
                  [](EditDialog& d, GtkWidget*) {
                      // The edit gets the focus first so that Enter arrives through a focused
                      // child, as when typed.
                      d.edit->SetFocus();
                      test::sendKey(d.edit->Widget(), GDK_Return);
                  },
                  mrOK},
        CloseCase{"Escape",
                  [](EditDialog& d, GtkWidget*) { test::sendKey(d.edit->Widget(), GDK_Escape); },
                  mrCancel},
        CloseCase{"CloseBox",
                  [](EditDialog&, GtkWidget* w) {
                      // A delete event such as the close box sends; the window is referenced
                      // because gdk_event_free releases the event's window.
                      GdkEvent* e = gdk_event_new(GDK_DELETE);
                      e->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(w)));
                      e->any.send_event = TRUE;
                      gtk_main_do_event(e);
                      gdk_event_free(e);
                  },
                  mrCancel},
        CloseCase{"CloseFromCode", [](EditDialog& d, GtkWidget*) { d.Close(); }, mrCancel},
        CloseCase{"HideFromCode", [](EditDialog& d, GtkWidget*) { d.Hide(); }, mrCancel},
        CloseCase{"ResultFromCode", [](EditDialog& d, GtkWidget*) { d.setModalResult(mrOK); },
                  mrOK}),
    [](const auto& info) { return std::string(info.param.name); });

// The same dialog runs twice, the second time with empty text, so both runs must read the entry
// and count a close, giving 2.
TEST_F(FormTest, EditKeepsTypedTextAfterOkAndDialogCanBeReused) {
    for (const char* typed : {"Kitchen", ""}) {
        Application::onNextModal([&](GtkWidget*) {
            // The text goes straight into the GtkEntry, not through setText, so Text must read
            // what the widget holds.
            gtk_entry_set_text(GTK_ENTRY(dialog->edit->Widget()), typed);
            gtk_button_clicked(GTK_BUTTON(dialog->ok->Widget()));
        });
        EXPECT_EQ(dialog->ShowModal(), mrOK);
        EXPECT_EQ(dialog->edit->Text(), typed);
    }
    EXPECT_EQ(dialog->closes, 2);
}

TEST_F(FormTest, CloseHandlerCanKeepTheFormOpen) {
    int closeCalls = 0;
    bool visibleAfterRefusal = false;
    std::pair<EditDialog*, bool*> ctx{dialog.get(), &visibleAfterRefusal};
    // The first call sets caNone, so the Cancel click is refused and the loop goes on; the second,
    // from the queued OK click, lets the form close.
    dialog->OnClose = [&](TObject*, TCloseAction& action) {
        if (++closeCalls > 1) return;
        action = TCloseAction::caNone;
        // The loop goes on; press OK from inside it.
        g_idle_add(
            [](gpointer d) {
                // A plain function pointer cannot capture, so state comes through ctx, which lives
                // until ShowModal returns after this single run.
                auto* self = static_cast<std::pair<EditDialog*, bool*>*>(d);
                *self->second = self->first->Visible();
                gtk_button_clicked(GTK_BUTTON(self->first->ok->Widget()));
                return FALSE;
            },
            &ctx);
    };
    Application::onNextModal(
        [&](GtkWidget*) { gtk_button_clicked(GTK_BUTTON(dialog->cancel->Widget())); });
    EXPECT_EQ(dialog->ShowModal(), mrOK);
    EXPECT_EQ(closeCalls, 2);
    EXPECT_TRUE(visibleAfterRefusal);
}

TEST_F(FormTest, ButtonSetsResultBeforeItsClickHandler) {
    // seen starts at -1, so a handler that never ran also fails; mrOK shows the result was set
    // before OnClick.
    int seen = -1;
    dialog->ok->OnClick = [&](TObject*) { seen = dialog->ModalResult(); };
    Application::onNextModal(
        [&](GtkWidget*) { gtk_button_clicked(GTK_BUTTON(dialog->ok->Widget())); });
    dialog->ShowModal();
    EXPECT_EQ(seen, mrOK);
}

TEST_F(FormTest, NonModalCloseRunsOnCloseAndHides) {
    // The pump lets the window map; Close must run OnClose and hide it, and a second Show runs
    // OnShow again, making 2.
    dialog->Show();
    test::pump();
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(dialog->Window())));
    dialog->Close();
    EXPECT_EQ(dialog->closes, 1);
    EXPECT_FALSE(dialog->Visible());
    dialog->Show();
    EXPECT_EQ(dialog->shows, 2) << "OnShow runs each time the form becomes visible";
}

// EDIT1 and bitbtn2 must match ignoring case; an unknown or empty name gives null.
TEST_F(FormTest, FindComponentIgnoresLetterCase) {
    struct Case {
        const char* name;
        TControl* expected;
    } cases[] = {{"Edit1", dialog->edit},     {"EDIT1", dialog->edit},
                 {"bitbtn2", dialog->cancel}, {"groupbox1", dialog->FindComponent("GroupBox1")},
                 {"Edit2", nullptr},          {"", nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(dialog->FindComponent(c.name), c.expected) << c.name;
    // The group box case takes its expected value from FindComponent itself, so this check keeps
    // it from passing with null on both sides.
    EXPECT_NE(dialog->FindComponent("GroupBox1"), nullptr);
    EXPECT_EQ(dialog->FindAs<TEdit>("edit1"), dialog->edit);
    // FindAs gives null when the control of that name has another type.
    EXPECT_EQ(dialog->FindAs<TLabel>("edit1"), nullptr);
}

TEST_F(FormTest, FixedDialogIsNotResizableAndHasItsClientSize) {
    // After a pump the window is laid out, so the client area can be compared with the 290 by 173
    // given to the constructor.
    dialog->Show();
    test::pump();
    EXPECT_FALSE(gtk_window_get_resizable(dialog->Window()));
    GtkAllocation a;
    gtk_widget_get_allocation(dialog->ClientArea(), &a);
    EXPECT_EQ(a.width, 290);
    EXPECT_EQ(a.height, 173);
    dialog->Hide();
}

TEST(ErrorDialog, HandlerExceptionIsShownAndProgramGoesOn) {
    TForm form("Errors", 100, 100);
    auto& list = form.add<TListBox>(form, "ListBox2", 0, 0, 80, 80);
    auto& button = form.add<TButton>(form, "Button1", 0, 80, 80, 20);
    // The list is empty and nothing is selected, so ItemIndex gives -1 and Item throws, as the
    // expected text shows.
    button.OnClick = [&](TObject*) { (void)list.Item(list.ItemIndex()); };
    std::string dialogText;
    bool isErrorDialog = false;
    // Cleared first so lastErrorText can only hold the error from this click.
    Application::clearLastError();
    Application::onNextModal([&](GtkWidget* w) {
        isErrorDialog = GTK_IS_MESSAGE_DIALOG(w);
        gchar* text = nullptr;
        g_object_get(w, "text", &text, NULL);
        dialogText = text ? text : "";
        g_free(text);
        // Answering the dialog ends its modal loop, so gtk_button_clicked can return.
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_OK);
    });
    // The exception from OnClick must not leave gtk_button_clicked; the checks below run only if
    // the program goes on.
    gtk_button_clicked(GTK_BUTTON(button.Widget()));
    EXPECT_TRUE(isErrorDialog);
    EXPECT_EQ(dialogText, "List index (-1) out of bounds");
    EXPECT_EQ(Application::lastErrorText(), dialogText);
}

TEST(MessageBoxTest, ShowsCaptionTextAndOneOkButton) {
    std::string title, text;
    int buttons = 0;
    Application::onNextModal([&](GtkWidget* w) {
        title = gtk_window_get_title(GTK_WINDOW(w));
        gchar* t = nullptr;
        g_object_get(w, "text", &t, NULL);
        text = t;
        g_free(t);
        // gtk_container_get_children returns a new list the caller frees; its widgets stay owned
        // by the action area.
        GList* children =
            gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_action_area(GTK_DIALOG(w))));
        buttons = static_cast<int>(g_list_length(children));
        g_list_free(children);
        test::sendKey(w, GDK_Return);
    });
    EXPECT_EQ(MessageBox("Datei fehlerhaft!", "ERROR", MB_OK), IDOK);
    EXPECT_EQ(title, "ERROR");
    EXPECT_EQ(text, "Datei fehlerhaft!");
    EXPECT_EQ(buttons, 1);
}

TEST(FormLookupTest, FindsTheFirstOfANameAndFollowsRenames) {
    TForm form("Lookup", 200, 100);
    auto& first = form.add<TLabel>(form, "Label1", 0, 0);
    auto& second = form.add<TLabel>(form, "LABEL1", 0, 20);
    auto& other = form.add<TLabel>(form, "Label2", 0, 40);
    // label1, Label1 and LABEL1 match ignoring case, and the first one added wins.
    EXPECT_EQ(form.FindComponent("label1"), &first);

    // After the renames, the old names must not match: Label1 now finds the second label and
    // Label2 finds nothing.
    first.setName("Renamed");
    other.setName("Other");
    struct Case {
        const char* name;
        TControl* expected;
    } cases[] = {{"RENAMED", &first},
                 {"Label1", &second},
                 {"Other", &other},
                 {"Label2", nullptr},
                 {"Label3", nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(form.FindComponent(c.name), c.expected) << c.name;
}

} // namespace
