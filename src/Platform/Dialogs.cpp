#include "Platform/Dialogs.h"

#include <glib/gstdio.h>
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

std::string takeString(gchar* s) {
    std::string result = s ? s : "";
    g_free(s);
    return result;
}

// A relative name is taken from the folder the program was started in (it never changes it).
std::string absolutePath(const std::string& name) {
    return takeString(g_canonicalize_filename(name.c_str(), nullptr));
}

std::string displayName(const std::string& name) {
    return takeString(g_filename_display_name(name.c_str()));
}

// The name the chooser itself shows for a file in its list (and writes into its name field when
// the file's row is selected); for a name that is not UTF-8 it adds a note to the converted name.
std::string listedName(const std::string& path) {
    GFile* file = g_file_new_for_path(path.c_str());
    GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_DISPLAY_NAME,
                                        G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    std::string name = info ? g_file_info_get_display_name(info)
                            : takeString(g_filename_display_basename(path.c_str()));
    if (info) g_object_unref(info);
    g_object_unref(file);
    return name;
}

// Permission bits that give the owner no write access count as read-only also for root, who
// passes every access check.
bool readOnly(const std::string& path) {
    GStatBuf st;
    if (g_stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & S_IWUSR) == 0 || g_access(path.c_str(), W_OK) != 0;
}

// True when `path` may be saved; otherwise the user has been told why, over `dialog`.
bool refuseReadOnly(GtkWidget* dialog, const std::string& path) {
    if (!readOnly(path)) return true;
    showMessageDialog(GTK_WINDOW(dialog), GTK_MESSAGE_ERROR, Application::title(),
                      "The file \"" + displayName(path) +
                          "\" is read-only. Choose another name to save under.");
    return false;
}

GtkFileChooserConfirmation confirmOverwrite(GtkFileChooser* chooser, gpointer) {
    const std::string path = takeString(gtk_file_chooser_get_filename(chooser));
    return refuseReadOnly(GTK_WIDGET(chooser), path) ? GTK_FILE_CHOOSER_CONFIRMATION_CONFIRM
                                                     : GTK_FILE_CHOOSER_CONFIRMATION_SELECT_AGAIN;
}

// The overwrite question for a file the chooser does not know by its raw name.
bool askOverwrite(GtkWidget* dialog, const std::string& path) {
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) return true;
    GtkWidget* question =
        newMessageDialog(GTK_WINDOW(dialog), GTK_MESSAGE_QUESTION,
                         "A file named \"" + displayName(path) + "\" already exists. Replace it?");
    gtk_dialog_add_buttons(GTK_DIALOG(question), GTK_STOCK_CANCEL, GTK_RESPONSE_CANCEL, "_Replace",
                           GTK_RESPONSE_ACCEPT, NULL);
    gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_ACCEPT);
    gtk_window_set_title(GTK_WINDOW(question), Application::title().c_str());
    const bool replace = runDialog(question) == GTK_RESPONSE_ACCEPT;
    gtk_widget_destroy(question);
    return replace;
}

} // namespace

GtkWidget* newMessageDialog(GtkWindow* parent, GtkMessageType type, const std::string& text) {
    // GTK takes UTF-8 only; a file name in the text may bring other bytes.
    const std::string shown = takeString(g_utf8_make_valid(text.c_str(), -1));
    GtkWidget* dialog = gtk_message_dialog_new(
        parent, GTK_DIALOG_MODAL, type,
        type == GTK_MESSAGE_QUESTION ? GTK_BUTTONS_NONE : GTK_BUTTONS_OK, "%s", shown.c_str());
    // A long path has no spaces to wrap at: break it anywhere rather than widen the box past
    // the screen.
    GList* labels = gtk_container_get_children(
        GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog))));
    for (GList* l = labels; l; l = l->next)
        if (GTK_IS_LABEL(l->data)) {
            gtk_label_set_line_wrap(GTK_LABEL(l->data), TRUE);
            gtk_label_set_line_wrap_mode(GTK_LABEL(l->data), PANGO_WRAP_WORD_CHAR);
        }
    g_list_free(labels);
    return dialog;
}

void showMessageDialog(GtkWindow* parent, GtkMessageType type, const std::string& caption,
                       const std::string& text) {
    GtkWidget* dialog = newMessageDialog(parent, type, text);
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    if (!parent) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    runDialog(dialog);
    gtk_widget_destroy(dialog);
}

bool TFileDialog::run(bool save) {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        Title.empty() ? (save ? "Save" : "Open") : Title.c_str(), parentWindow(owner_),
        save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, GTK_STOCK_CANCEL,
        GTK_RESPONSE_CANCEL, save ? GTK_STOCK_SAVE : GTK_STOCK_OPEN, GTK_RESPONSE_ACCEPT, NULL);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    if (save) {
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        g_signal_connect(chooser, "confirm-overwrite", G_CALLBACK(confirmOverwrite), nullptr);
    }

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

    // The dialog opens in the folder of the preset name, else in the program's working folder,
    // never in the desktop's list of recent files.
    const std::string preset = FileName.empty() ? std::string() : absolutePath(FileName);
    const std::string presetFolder = takeString(g_path_get_dirname(preset.c_str()));
    const std::string presetBase = takeString(g_path_get_basename(preset.c_str()));
    const bool inFolder = !preset.empty() && g_file_test(presetFolder.c_str(), G_FILE_TEST_IS_DIR);
    gtk_file_chooser_set_current_folder(
        chooser, inFolder ? presetFolder.c_str() : takeString(g_get_current_dir()).c_str());
    // The name field shows text; a name that is not UTF-8 is offered converted and mapped back
    // to its raw bytes below.
    const std::string shownBase = preset.empty() ? std::string() : listedName(preset);
    const std::string shownPreset =
        takeString(g_build_filename(presetFolder.c_str(), shownBase.c_str(), nullptr));
    if (!preset.empty()) {
        if (save)
            gtk_file_chooser_set_current_name(chooser, shownBase.c_str());
        else if (g_file_test(preset.c_str(), G_FILE_TEST_IS_REGULAR))
            gtk_file_chooser_set_filename(chooser, preset.c_str());
    }

    // The desktop's recent-files list lives in the user's data folder, which a new account may
    // not have yet.
    g_mkdir_with_parents(g_get_user_data_dir(), 0700);

    bool chosen = false;
    while (runDialog(dialog) == GTK_RESPONSE_ACCEPT) {
        std::string path = takeString(gtk_file_chooser_get_filename(chooser));
        if (path.empty()) continue;
        if (save && !preset.empty() && shownBase != presetBase && path == shownPreset) {
            path = preset;
            if (!refuseReadOnly(dialog, path) || !askOverwrite(dialog, path)) continue;
        }
        if (!DefaultExt.empty() && !hasExtension(path)) {
            std::string ext = DefaultExt[0] == '.' ? DefaultExt : "." + DefaultExt;
            path += ext;
        }
        if (!save && !g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) {
            showMessageDialog(GTK_WINDOW(dialog), GTK_MESSAGE_ERROR, Application::title(),
                              "File not found:\n" + displayName(path));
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
    GtkWidget* dialog = newMessageDialog(parentWindow(nullptr), GTK_MESSAGE_OTHER, text);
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
