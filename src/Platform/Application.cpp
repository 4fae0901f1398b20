/*
 * Keeps the program-wide application state in one record and handles GTK start-up, the main loop,
 * error reporting and the test hook for modal windows. init must come before any form is built,
 * and run blocks in gtk_main until terminate quits it. Event handlers pass through dispatch, which
 * turns any exception into a call to showException. showException records the text and then either
 * prints it or runs a modal error dialog. That dialog, like every modal window, reports to
 * modalShown so that a pending test action can run inside its nested loop.
 */
#include "Platform/Application.h"

#include <exception>
#include <iostream>
#include <memory>

#include <pango/pangocairo.h>

#include "Platform/Dialogs.h"
#include "Platform/Form.h"

namespace plat {

namespace {

// Reached only through state(). running separates a real main loop from forms used on their own,
// so terminate does nothing outside run.
struct AppState {
    TForm* mainForm = nullptr;
    bool terminated = false;
    bool running = false;
    std::string title;
    std::string lastError;
    bool errorsSuppressed = false;
    std::function<void(GtkWidget*)> nextModal;
};

// A function-local static is built on first use, so the order in which static objects are set up
// does not matter.
AppState& state() {
    static AppState s;
    return s;
}

struct PendingModal {
    std::function<void(GtkWidget*)> action;
    GtkWidget* window;
};

gboolean runPendingModal(gpointer data) {
    // The unique_ptr takes ownership of the record made in modalShown and frees it whether the
    // action returns or throws.
    std::unique_ptr<PendingModal> p(static_cast<PendingModal*>(data));
    Application::dispatch([&] { p->action(p->window); });
    // Releases the reference modalShown took, which kept the window object alive until the action
    // had run.
    g_object_unref(p->window);
    // Returning FALSE removes the timeout source, so the action runs only once.
    return FALSE;
}

} // namespace

void Application::init(int& argc, char**& argv) {
    // Creating the font map starts fontconfig's set-up in a thread of its own; started first, it
    // runs while the windows are built instead of holding up their first text.
    pango_cairo_font_map_get_default();
    gtk_init(&argc, &argv);
    // The program's file name becomes the title only when no title was set before: "/opt/x/prog"
    // gives "prog".
    if (state().title.empty() && argc > 0 && argv[0]) {
        gchar* base = g_path_get_basename(argv[0]);
        state().title = base;
        g_free(base);
    }
}

void Application::setMainForm(TForm* form) {
    state().mainForm = form;
}
TForm* Application::mainForm() {
    return state().mainForm;
}

void Application::run() {
    state().terminated = false;
    if (!state().mainForm) return;
    state().mainForm->Show();
    if (state().terminated) return;
    state().running = true;
    gtk_main();
    state().running = false;
}

void Application::terminate() {
    // Outside run() there is no loop to end (forms used on their own, as in tests).
    if (!state().running) return;
    state().terminated = true;
    if (gtk_main_level() > 0) gtk_main_quit();
}

bool Application::terminated() {
    return state().terminated;
}

void Application::setTitle(std::string title) {
    state().title = std::move(title);
}
const std::string& Application::title() {
    return state().title;
}

void Application::dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        showException(e.what());
    } catch (...) {
        showException("Unknown error");
    }
}

void Application::showException(const std::string& message) {
    // The text is recorded even while the dialog is suppressed, so tests can still read it through
    // lastErrorText.
    state().lastError = message;
    if (state().errorsSuppressed) {
        std::cerr << "Error: " << message << '\n';
        return;
    }
    GtkWindow* parent = nullptr;
    // A hidden main form cannot be a parent, so the dialog then stands alone and is centred on the
    // screen.
    if (state().mainForm && state().mainForm->Visible()) parent = state().mainForm->Window();
    GtkWidget* dialog = newMessageDialog(parent, GTK_MESSAGE_ERROR, message);
    gtk_window_set_title(GTK_WINDOW(dialog), state().title.c_str());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_widget_show_all(dialog);
    // This must come before gtk_dialog_run so that a pending test action is already scheduled into
    // the dialog's nested loop.
    modalShown(dialog);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

const std::string& Application::lastErrorText() {
    return state().lastError;
}
void Application::clearLastError() {
    state().lastError.clear();
}

void Application::onNextModal(std::function<void(GtkWidget*)> action) {
    state().nextModal = std::move(action);
}

void Application::setErrorDialogSuppressed(bool suppressed) {
    state().errorsSuppressed = suppressed;
}

void Application::processMessages() {
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

void Application::modalShown(GtkWidget* window) {
    if (!state().nextModal) return;
    // The action is moved out and cleared, so it applies to this one window only; a later modal
    // window needs a new onNextModal.
    auto* p = new PendingModal{std::move(state().nextModal), window};
    state().nextModal = nullptr;
    g_object_ref(window);
    // Runs from inside the nested loop, once the window has been mapped and drawn.
    g_timeout_add(30, runPendingModal, p);
}

} // namespace plat
