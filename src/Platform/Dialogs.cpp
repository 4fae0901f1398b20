#include "Platform/Dialogs.h"

#include <gtk/gtk.h>

#include <vector>

#include "Platform/Application.h"
#include "Platform/Form.h"

namespace plat {

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return parts;
}

// A window that is on the screen: a dialog shown while its owner is still being set up (in
// the owner's show handler, before it maps) stands on its own.
bool onScreen(TForm* form) {
    return form && form->Visible() && gtk_widget_get_mapped(GTK_WIDGET(form->Window()));
}

GtkWindow* parentWindow(TForm* owner) {
    if (onScreen(owner)) return owner->Window();
    TForm* main = Application::mainForm();
    return onScreen(main) ? main->Window() : nullptr;
}

int runDialog(GtkWidget* dialog) {
    gtk_widget_show_all(dialog);
    Application::enterModal();
    Application::modalShown(dialog);
    int response = gtk_dialog_run(GTK_DIALOG(dialog));
    Application::leaveModal();
    return response;
}

bool hasExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

} // namespace

bool TFileDialog::run(bool save) {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        Title.empty() ? (save ? "Save" : "Open") : Title.c_str(), parentWindow(owner_),
        save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, GTK_STOCK_CANCEL,
        GTK_RESPONSE_CANCEL, save ? GTK_STOCK_SAVE : GTK_STOCK_OPEN, GTK_RESPONSE_ACCEPT, NULL);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    if (save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);

    if (!Filter.empty()) {
        std::vector<std::string> parts = split(Filter, '|');
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            GtkFileFilter* f = gtk_file_filter_new();
            gtk_file_filter_set_name(f, parts[i].c_str());
            for (const std::string& pattern : split(parts[i + 1], ';'))
                if (!pattern.empty()) gtk_file_filter_add_pattern(f, pattern.c_str());
            gtk_file_chooser_add_filter(chooser, f); // the chooser takes the floating reference
            if (i == 0) gtk_file_chooser_set_filter(chooser, f);
        }
    }

    if (!FileName.empty()) {
        gchar* dir = g_path_get_dirname(FileName.c_str());
        gchar* base = g_path_get_basename(FileName.c_str());
        if (g_path_is_absolute(FileName.c_str())) gtk_file_chooser_set_current_folder(chooser, dir);
        if (save)
            gtk_file_chooser_set_current_name(chooser, base);
        else if (g_file_test(FileName.c_str(), G_FILE_TEST_IS_REGULAR))
            gtk_file_chooser_set_filename(chooser, FileName.c_str());
        g_free(dir);
        g_free(base);
    }

    bool chosen = false;
    while (runDialog(dialog) == GTK_RESPONSE_ACCEPT) {
        gchar* name = gtk_file_chooser_get_filename(chooser);
        if (!name) continue;
        std::string path = name;
        g_free(name);
        if (!DefaultExt.empty() && !hasExtension(path)) {
            std::string ext = DefaultExt[0] == '.' ? DefaultExt : "." + DefaultExt;
            path += ext;
        }
        if (!save && !g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) {
            GtkWidget* msg =
                gtk_message_dialog_new(GTK_WINDOW(dialog), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                       GTK_BUTTONS_OK, "File not found:\n%s", path.c_str());
            gtk_window_set_title(GTK_WINDOW(msg), Application::title().c_str());
            runDialog(msg);
            gtk_widget_destroy(msg);
            continue;
        }
        FileName = path;
        chosen = true;
        break;
    }
    gtk_widget_destroy(dialog);
    return chosen;
}

int MessageBox(const std::string& text, const std::string& caption, int) {
    GtkWidget* dialog =
        gtk_message_dialog_new(parentWindow(nullptr), GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER,
                               GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    runDialog(dialog);
    gtk_widget_destroy(dialog);
    return IDOK;
}

void ShowMessage(const std::string& text) {
    MessageBox(text, Application::title());
}

} // namespace plat
