#include "Platform/Dialogs.h"

#include <fnmatch.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <utility>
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
    Application::modalShown(dialog);
    return gtk_dialog_run(GTK_DIALOG(dialog));
}

// Runs a message dialog with `caption` as title until it is closed.
void showMessageDialog(GtkWindow* parent, GtkMessageType type, const std::string& caption,
                       const std::string& text) {
    GtkWidget* dialog = newMessageDialog(parent, type, text);
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    if (!parent) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    runDialog(dialog);
    gtk_widget_destroy(dialog);
}

bool hasExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
}

bool isFile(const std::string& path) {
    return g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR);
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

// A chosen name that is not on disk may be the name the chooser shows for a file whose real name
// is not UTF-8 (it writes that into its name field): the file in the same folder listed so.
std::string rawNameFor(const std::string& path) {
    const std::string folder = takeString(g_path_get_dirname(path.c_str()));
    const std::string shown = takeString(g_path_get_basename(path.c_str()));
    GDir* entries = g_dir_open(folder.c_str(), 0, nullptr);
    if (!entries) return path;
    std::string found = path;
    while (const gchar* entry = g_dir_read_name(entries)) {
        if (g_utf8_validate(entry, -1, nullptr)) continue;
        const std::string candidate = takeString(g_build_filename(folder.c_str(), entry, nullptr));
        if (listedName(candidate) == shown) {
            found = candidate;
            break;
        }
    }
    g_dir_close(entries);
    return found;
}

// A filter matches the name on disk, not the converted one the chooser shows, which for a name
// that is not UTF-8 ends in the chooser's note on the encoding. "*.*" and "*" list every file, as
// their names promise, also one without a dot.
bool listedBy(const std::vector<std::string>& patterns, const char* path) {
    const std::string name = takeString(g_path_get_basename(path));
    for (const std::string& pattern : patterns)
        if (pattern == "*" || pattern == "*.*" || ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    return false;
}

gboolean matchesRawName(const GtkFileFilterInfo* info, gpointer data) {
    return listedBy(*static_cast<const std::vector<std::string>*>(data), info->filename);
}

void freePatterns(gpointer data) {
    delete static_cast<std::vector<std::string>*>(data);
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

// Asks before `path`, when it exists, is replaced.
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

// The part of a message that may lose its middle: the quoted name in it (from its first to its
// last quotation mark, so that a name holding one stays whole), else its longest line, which in
// "File not found:" and the like is the path. A part too short to matter gives the whole text.
std::pair<size_t, size_t> shortenablePart(const std::string& text) {
    constexpr long shortPart = 80;
    size_t begin = 0, end = 0;
    const size_t open = text.find('"'), close = text.rfind('"');
    if (open != std::string::npos && close > open + 1) {
        begin = open + 1, end = close;
    } else {
        for (size_t start = 0; start <= text.size();) {
            size_t stop = text.find('\n', start);
            if (stop == std::string::npos) stop = text.size();
            if (stop - start > end - begin) begin = start, end = stop;
            start = stop + 1;
        }
    }
    if (g_utf8_strlen(text.c_str() + begin, static_cast<gssize>(end - begin)) < shortPart)
        return {0, text.size()};
    return {begin, end};
}

int labelHeight(GtkLabel* label) {
    GtkRequisition size;
    gtk_widget_size_request(GTK_WIDGET(label), &size);
    return size.height;
}

// Cuts the middle out of the bytes partStart to partEnd of the label's text, keeping as many of
// the part's characters as leave the label no taller than `maxHeight`; what stands before and
// after the part stays whole. False when even the part cut down to an ellipsis is too tall.
bool shortenPart(GtkLabel* label, int maxHeight, size_t partStart, size_t partEnd) {
    if (labelHeight(label) <= maxHeight) return true;
    const std::string text = gtk_label_get_text(label);
    const gchar* begin = text.c_str();
    const gchar* part = begin + partStart;
    const std::string before = text.substr(0, partStart), after = text.substr(partEnd);
    const long length = g_utf8_strlen(part, static_cast<gssize>(partEnd - partStart));
    // The part with only `keep` of its characters, its head and its tail, around an ellipsis.
    auto shortened = [&](long keep) {
        const gchar* headEnd = g_utf8_offset_to_pointer(part, (keep + 1) / 2);
        const gchar* tailStart = g_utf8_offset_to_pointer(part, length - keep / 2);
        return before + std::string(part, headEnd) + "\xE2\x80\xA6" /* … */ +
               std::string(tailStart, begin + partEnd) + after;
    };
    // Each try lays the whole text out anew, which for a long text is slow: the rest alone is
    // tried first, and the part then grows from a few lines' worth until it is too tall, so that
    // no try lays out much more than the box can show.
    gtk_label_set_text(label, shortened(0).c_str());
    if (labelHeight(label) > maxHeight) return false;
    long fits = 0, tooMany = length;
    for (long keep = 256; keep < tooMany; keep *= 2) {
        gtk_label_set_text(label, shortened(keep).c_str());
        if (labelHeight(label) > maxHeight) {
            tooMany = keep;
            break;
        }
        fits = keep;
    }
    while (tooMany - fits > 1) {
        const long keep = (fits + tooMany) / 2;
        gtk_label_set_text(label, shortened(keep).c_str());
        (labelHeight(label) <= maxHeight ? fits : tooMany) = keep;
    }
    gtk_label_set_text(label, shortened(fits).c_str());
    return labelHeight(label) <= maxHeight;
}

// Cuts the middle out of a text that would stand taller than `maxHeight` when wrapped, out of
// the part that names a file (see shortenablePart()), so that what the message says before and
// after it (the reason above all) stays whole. A path of many words with blanks between them
// loses its middle as a whole, not only its longest word. When the rest is too tall by itself
// (a name that holds quotation marks of its own, in a message that has none), the whole text
// loses its middle as well: no box may hide its button below the screen.
void fitHeight(GtkLabel* label, int maxHeight) {
    GtkRequisition whole;
    gtk_widget_size_request(GTK_WIDGET(label), &whole);
    if (whole.height <= maxHeight) return;
    // A wrapping label finds its width by laying its text out many times over. The width it
    // found for the whole text is kept while the text is cut, so that each try is one layout
    // and the height measured is the height shown.
    gtk_widget_set_size_request(GTK_WIDGET(label), whole.width, -1);
    const std::pair<size_t, size_t> part = shortenablePart(gtk_label_get_text(label));
    if (shortenPart(label, maxHeight, part.first, part.second)) return;
    shortenPart(label, maxHeight, 0, std::string(gtk_label_get_text(label)).size());
}

// The open dialog writes the name of the file it selects (the one chosen in it last, else the
// first of the folder) into its name field, with the cursor in front of the name: a name the user
// then types goes before it ("dusk" becomes "duskboth.kfg"). The name the dialog wrote is
// selected instead, as the save dialog selects the name it offers, so that typing replaces it.
// Text the user has typed or moved the cursor in is left alone.
class SelectedNameSelector {
  public:
    explicit SelectedNameSelector(GtkWidget* dialog) : dialog_(dialog) {
        handler_ = g_signal_connect(dialog, "selection-changed", G_CALLBACK(changed), this);
    }
    SelectedNameSelector(const SelectedNameSelector&) = delete;
    SelectedNameSelector& operator=(const SelectedNameSelector&) = delete;
    ~SelectedNameSelector() {
        if (idle_) g_source_remove(idle_);
        g_signal_handler_disconnect(dialog_, handler_);
    }

  private:
    // The dialog fills its field in its own handler of the same signal: the look comes after.
    static void changed(GtkFileChooser*, gpointer data) {
        auto* self = static_cast<SelectedNameSelector*>(data);
        if (!self->idle_) self->idle_ = g_idle_add(selectWrittenName, self);
    }
    static gboolean selectWrittenName(gpointer data) {
        auto* self = static_cast<SelectedNameSelector*>(data);
        self->idle_ = 0;
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(self->dialog_));
        if (!focus || !GTK_IS_ENTRY(focus)) return FALSE;
        const std::string selected =
            takeString(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(self->dialog_)));
        GtkEditable* field = GTK_EDITABLE(focus);
        if (!selected.empty() && listedName(selected) == gtk_entry_get_text(GTK_ENTRY(focus)) &&
            gtk_editable_get_position(field) == 0 &&
            !gtk_editable_get_selection_bounds(field, nullptr, nullptr))
            gtk_editable_select_region(field, 0, -1);
        return FALSE;
    }
    GtkWidget* dialog_;
    gulong handler_ = 0;
    guint idle_ = 0;
};

} // namespace

GtkWidget* newMessageDialog(GtkWindow* parent, GtkMessageType type, const std::string& text) {
    // GTK takes UTF-8 only; a file name in the text may bring other bytes.
    const std::string shown = takeString(g_utf8_make_valid(text.c_str(), -1));
    GtkWidget* dialog = gtk_message_dialog_new(
        parent, GTK_DIALOG_MODAL, type,
        type == GTK_MESSAGE_QUESTION ? GTK_BUTTONS_NONE : GTK_BUTTONS_OK, "%s", shown.c_str());
    // A long path has no spaces to wrap at: break it anywhere rather than widen the box past
    // the screen, and without the hyphens Pango puts at such breaks, which would read as part
    // of the name.
    PangoAttrList* noHyphens = pango_attr_list_new();
    pango_attr_list_insert(noHyphens, pango_attr_insert_hyphens_new(FALSE));
    GList* labels = gtk_container_get_children(
        GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog))));
    for (GList* l = labels; l; l = l->next)
        if (GTK_IS_LABEL(l->data)) {
            GtkLabel* label = GTK_LABEL(l->data);
            gtk_label_set_line_wrap(label, TRUE);
            gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
            gtk_label_set_attributes(label, noHyphens);
            fitHeight(label, gdk_screen_get_height(gtk_widget_get_screen(dialog)) / 2);
        }
    g_list_free(labels);
    pango_attr_list_unref(noHyphens);
    return dialog;
}

bool TFileDialog::run(bool save) {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        Title.empty() ? (save ? "Save" : "Open") : Title.c_str(), parentWindow(owner_),
        save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, GTK_STOCK_CANCEL,
        GTK_RESPONSE_CANCEL, save ? GTK_STOCK_SAVE : GTK_STOCK_OPEN, GTK_RESPONSE_ACCEPT, NULL);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    // The chooser's own overwrite question is not used: it does not wrap the name, so a long one
    // stretches the box past both sides of the screen, and it is not asked for every name (not
    // for a name as long as a folder entry may be). The question below is asked for every file.

    // Each filter with the patterns it lists, the first selected.
    std::vector<std::pair<GtkFileFilter*, const std::vector<std::string>*>> filters;
    if (!Filter.empty()) {
        std::vector<std::string> parts = split(Filter, '|');
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            GtkFileFilter* f = gtk_file_filter_new();
            gtk_file_filter_set_name(f, parts[i].c_str());
            auto patterns = std::make_unique<std::vector<std::string>>();
            for (const std::string& pattern : split(parts[i + 1], ';'))
                if (!pattern.empty()) patterns->push_back(pattern);
            filters.emplace_back(f, patterns.get());
            gtk_file_filter_add_custom(f, GTK_FILE_FILTER_FILENAME, matchesRawName,
                                       patterns.release(), freePatterns);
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
        else if (g_file_test(preset.c_str(), G_FILE_TEST_IS_REGULAR)) {
            // Told to show a file that the selected filter hides, the chooser drops the filter
            // and its list of filters then names none: the first filter that lists the file is
            // selected instead.
            for (const auto& [filter, patterns] : filters)
                if (listedBy(*patterns, preset.c_str())) {
                    gtk_file_chooser_set_filter(chooser, filter);
                    break;
                }
            gtk_file_chooser_set_filename(chooser, preset.c_str());
        }
    }

    // The desktop's recent-files list lives in the user's data folder, which a new account may
    // not have yet.
    g_mkdir_with_parents(g_get_user_data_dir(), 0700);

    std::optional<SelectedNameSelector> selectWrittenName;
    if (!save) selectWrittenName.emplace(dialog);

    bool chosen = false;
    while (runDialog(dialog) == GTK_RESPONSE_ACCEPT) {
        std::string path = takeString(gtk_file_chooser_get_filename(chooser));
        if (path.empty()) continue;
        if (save && !preset.empty() && shownBase != presetBase && path == shownPreset)
            path = preset;
        const std::string withExt =
            DefaultExt.empty() || hasExtension(path)
                ? std::string()
                : path + (DefaultExt[0] == '.' ? DefaultExt : "." + DefaultExt);
        if (save) {
            if (!withExt.empty()) path = withExt;
            if (!refuseReadOnly(dialog, path) || !askOverwrite(dialog, path)) continue;
        } else {
            // A file is opened under the name it was picked or typed as, so that a file saved
            // without extension opens even beside one with it; the extension is added only to a
            // name that is no file. A folder of that name is no file to load (the chooser
            // enters folders).
            if (!isFile(path)) path = rawNameFor(path);
            if (!isFile(path) && !withExt.empty() && isFile(withExt)) path = withExt;
            if (!isFile(path)) {
                showMessageDialog(GTK_WINDOW(dialog), GTK_MESSAGE_ERROR, Application::title(),
                                  "File not found:\n" + displayName(path));
                continue;
            }
        }
        FileName = path;
        chosen = true;
        break;
    }
    selectWrittenName.reset();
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

} // namespace plat
