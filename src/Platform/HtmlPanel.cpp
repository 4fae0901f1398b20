#include "Platform/HtmlPanel.h"

#include <algorithm>
#include <vector>

namespace plat {

namespace {

// HTML font sizes 1..7 relative to size 3. Size 1 stays large enough to read on screen.
constexpr double sizeScale[] = {0.7, 0.8, 1.0, 1.15, 1.4, 1.8, 2.6};

} // namespace

THtmlPanel::THtmlPanel(TWinControl* parent) : TControl(parent) {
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
    // Clicks still reach the text view, so the user can scroll and select.
    connectClicks(view_, false);
}

void THtmlPanel::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
}

void THtmlPanel::setDefaultFontSize(int points) {
    defaultSize_ = points;
    rendered_ = false;
    if (!html_.empty()) SetHtml(std::string(html_));
}

std::string THtmlPanel::Text() const {
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer_, &a, &b);
    gchar* t = gtk_text_buffer_get_text(buffer_, &a, &b, FALSE);
    std::string s = t;
    g_free(t);
    return s;
}

void THtmlPanel::SetHtml(const std::string& html) {
    // The same document again keeps the reader's place and selection.
    if (rendered_ && html == html_) return;
    rendered_ = true;
    html_ = html;
    gtk_text_buffer_set_text(buffer_, "", 0);
    // Tags are made per document; the old ones go with a fresh table.
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer_);
    std::vector<GtkTextTag*> old;
    gtk_text_tag_table_foreach(
        table,
        [](GtkTextTag* t, gpointer d) { static_cast<std::vector<GtkTextTag*>*>(d)->push_back(t); },
        &old);
    for (GtkTextTag* t : old)
        gtk_text_tag_table_remove(table, t);

    GtkTextIter end;
    for (const HtmlRun& r : ParseHtml(html)) {
        GtkTextTag* tag = gtk_text_buffer_create_tag(buffer_, nullptr, NULL);
        double pts = defaultSize_ * sizeScale[std::clamp(r.size, 1, 7) - 1];
        g_object_set(tag, "family", family_.c_str(), "size-points", pts, "weight",
                     r.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL, "style",
                     r.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL, "underline",
                     r.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, NULL);
        if (r.hasColor) {
            GdkColor g{};
            g.red = static_cast<guint16>(RedOf(r.color) * 257);
            g.green = static_cast<guint16>(GreenOf(r.color) * 257);
            g.blue = static_cast<guint16>(BlueOf(r.color) * 257);
            g_object_set(tag, "foreground-gdk", &g, NULL);
        }
        gtk_text_buffer_get_end_iter(buffer_, &end);
        gtk_text_buffer_insert_with_tags(buffer_, &end, r.text.c_str(),
                                         static_cast<gint>(r.text.size()), tag, NULL);
    }
    GtkTextIter start;
    gtk_text_buffer_get_start_iter(buffer_, &start);
    gtk_text_buffer_place_cursor(buffer_, &start);
    GtkScrolledWindow* scroll = GTK_SCROLLED_WINDOW(Widget());
    gtk_adjustment_set_value(gtk_scrolled_window_get_vadjustment(scroll), 0);
    gtk_adjustment_set_value(gtk_scrolled_window_get_hadjustment(scroll), 0);
}

} // namespace plat
