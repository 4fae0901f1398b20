#include "Platform/HtmlPanel.h"

#include <algorithm>

namespace plat {

namespace {

// HTML font sizes 1..7 relative to size 3. Size 1 stays large enough to read on screen.
constexpr double sizeScale[] = {0.7, 0.8, 1.0, 1.15, 1.4, 1.8, 2.6};

constexpr const char* family = "DejaVu Serif";

} // namespace

THtmlPanel::THtmlPanel(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void THtmlPanel::buildWidget() {
    view_ = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(view_), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view_), FALSE);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view_), GTK_WRAP_WORD);
    gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view_), 6);
    gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view_), 6);
    buffer_ = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view_));
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(scroll), view_);
    styleTargets_ = {};
    attach(scroll, view_);
    connectClicks(view_, false);
    // Text cannot be selected: the view never sees a press of a mouse button (which would start
    // a selection, or open the menu with "Select All"), nor the keys that select everything.
    // The wheel and the keyboard still scroll.
    connectFirst(view_, "button-press-event",
                 G_CALLBACK(+[](GtkWidget* view, GdkEventButton*, gpointer) -> gboolean {
                     gtk_widget_grab_focus(view);
                     return TRUE;
                 }),
                 nullptr);
    connectFirst(view_, "select-all", G_CALLBACK(+[](GtkWidget* view, gboolean, gpointer) {
                     g_signal_stop_emission_by_name(view, "select-all");
                 }),
                 nullptr);
    connectFirst(view_, "popup-menu",
                 G_CALLBACK(+[](GtkWidget*, gpointer) -> gboolean { return TRUE; }), nullptr);
    if (!html_.empty()) render();
}

void THtmlPanel::setDefaultFontSize(int points) {
    defaultSize_ = points;
    rendered_ = false;
    if (!html_.empty()) SetHtml(std::string(html_));
}

std::string THtmlPanel::Text() const {
    buildNow();
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer_, &a, &b);
    gchar* t = gtk_text_buffer_get_text(buffer_, &a, &b, FALSE);
    std::string s = t;
    g_free(t);
    return s;
}

void THtmlPanel::SetHtml(const std::string& html) {
    // The same document again, while it is on screen, keeps the reader's place.
    // (A hidden window leaves its children flagged as mapped: ask the window itself.)
    const bool onScreen = built() && gtk_widget_get_mapped(gtk_widget_get_toplevel(Widget()));
    if (rendered_ && html == html_ && onScreen) return;
    html_ = html;
    // A panel that waits for its widget shows the document when it is built.
    rendered_ = false;
    if (built()) render();
}

void THtmlPanel::render() {
    rendered_ = true;
    // Each document gets a buffer of its own, so none of the previous document's tags stay.
    GtkTextBuffer* buffer = gtk_text_buffer_new(nullptr);
    GtkTextIter end;
    for (const HtmlRun& r : ParseHtml(html_)) {
        GtkTextTag* tag = gtk_text_buffer_create_tag(buffer, nullptr, NULL);
        double pts = defaultSize_ * sizeScale[std::clamp(r.size, 1, 7) - 1];
        g_object_set(tag, "family", family, "size-points", pts, "weight",
                     r.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL, "style",
                     r.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL, "underline",
                     r.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, NULL);
        if (r.hasColor) {
            const GdkColor g = ToGdkColor(r.color);
            g_object_set(tag, "foreground-gdk", &g, NULL);
        }
        gtk_text_buffer_get_end_iter(buffer, &end);
        gtk_text_buffer_insert_with_tags(buffer, &end, r.text.c_str(),
                                         static_cast<gint>(r.text.size()), tag, NULL);
    }
    GtkTextIter start;
    gtk_text_buffer_get_start_iter(buffer, &start);
    gtk_text_buffer_place_cursor(buffer, &start);
    gtk_text_view_set_buffer(GTK_TEXT_VIEW(view_), buffer);
    g_object_unref(buffer); // the view holds it
    buffer_ = buffer;
    // The view keeps its old offset until its next layout; a scroll to the start mark is kept
    // for that layout.
    GtkScrolledWindow* scroll = GTK_SCROLLED_WINDOW(Widget());
    gtk_adjustment_set_value(gtk_scrolled_window_get_vadjustment(scroll), 0);
    gtk_adjustment_set_value(gtk_scrolled_window_get_hadjustment(scroll), 0);
    gtk_text_view_scroll_to_mark(GTK_TEXT_VIEW(view_), gtk_text_buffer_get_insert(buffer_), 0.0,
                                 TRUE, 0.0, 0.0);
}

} // namespace plat
