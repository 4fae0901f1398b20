#pragma once
// The application object: GTK start-up, the main loop, the one dispatcher every event handler runs
// through, the general error dialog, and a seam that lets tests act inside modal loops.

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "Platform/Types.h"

namespace plat {

class TForm;

class Application {
  public:
    // gtk_init; call once before any form is created.
    static void init(int& argc, char**& argv);

    // The main form is the first form created (or the one set here). Closing it ends run().
    static void setMainForm(TForm* form);
    static TForm* mainForm();

    // Shows the main form and runs the main loop until the main form closes.
    static void run();
    // Ends run() (and any modal loop) as soon as control returns to the loop.
    static void terminate();
    static bool terminated();

    // Title of the general error dialog and message boxes without a caption of their own.
    static void setTitle(std::string title);
    static const std::string& title();

    // Runs one event handler: any exception it throws is caught and shown in the general error
    // dialog, so a failing handler never ends the program.
    static void dispatch(const std::function<void()>& handler);
    // Raises an event: no-op when the handler is empty.
    static void raise(const TNotifyEvent& handler, TObject* sender) {
        if (handler) dispatch([&] { handler(sender); });
    }

    // The general error dialog: a modal message dialog with one OK button.
    static void showException(const std::string& message);
    // The text of the last error reported through the dispatcher ("" when none yet).
    static const std::string& lastErrorText();
    static void clearLastError();

    // Test seam: `action` runs once, from the nested loop of the next modal form, message box,
    // error dialog or file dialog, after that window has been shown. It receives the toplevel
    // GtkWindow (a GtkDialog for message boxes and file dialogs). The action closes the window by
    // driving its widgets (clicks, keys, gtk_dialog_response ...).
    static void onNextModal(std::function<void(GtkWidget* window)> action);
    // Test seam: while set, the general error dialog is not shown (the error is only recorded).
    static void setErrorDialogSuppressed(bool suppressed);

    // Processes all pending events without blocking (tests, repaint before long work).
    static void processMessages();

    // --- used inside the layer ---
    // Called by every modal loop right after its window is shown.
    static void modalShown(GtkWidget* window);
};

} // namespace plat
