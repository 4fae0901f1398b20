// Controls of a window that has not been shown yet build their widgets when it is first shown, or
// when code asks for a widget, a natural size or the focus earlier. What code does before must
// show as it would in a control built at once, and its events must run as they would.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"

using namespace plat;

namespace {

// The index of `child` among the children of `container` (-1: none).
int indexIn(GtkWidget* container, GtkWidget* child) {
    // gtk_container_get_children hands back a fresh list that must be freed; g_list_index gives -1
    // when the child is absent.
    GList* children = gtk_container_get_children(GTK_CONTAINER(container));
    const int i = g_list_index(children, child);
    g_list_free(children);
    return i;
}

// Counts the same child list that indexIn searches, which does not include a container's internal
// children.
int childCount(GtkWidget* container) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(container));
    const int n = static_cast<int>(g_list_length(children));
    g_list_free(children);
    return n;
}

// What a widget tree shows: one line per widget with the state the controls hand to it.
void describe(GtkWidget* w, std::string& out, int depth = 0) {
    // Every piece goes through snprintf into this 160-byte buffer, so an overlong tooltip or name
    // is cut short rather than overflowing.
    char line[160];
    // Two spaces of indent per level of depth.
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + G_OBJECT_TYPE_NAME(w);
    GtkWidget* parent = gtk_widget_get_parent(w);
    // Only children of a GtkFixed have a position, read from its "x" and "y" child properties.
    if (parent && GTK_IS_FIXED(parent)) {
        int x = 0, y = 0;
        gtk_container_child_get(GTK_CONTAINER(parent), w, "x", &x, "y", &y, NULL);
        std::snprintf(line, sizeof line, " at %d,%d", x, y);
        out += line;
    }
    int width = 0, height = 0;
    // The size request is read, not the allocation, so the line shows what the control asked for
    // before any layout.
    gtk_widget_get_size_request(w, &width, &height);
    gchar* tip = gtk_widget_get_tooltip_text(w);
    std::snprintf(line, sizeof line, " size %dx%d visible %d sensitive %d tip '%s' name %s", width,
                  height, gtk_widget_get_visible(w), gtk_widget_get_sensitive(w), tip ? tip : "",
                  gtk_widget_get_name(w));
    g_free(tip);
    out += line;
    // Labels add their alignment and whether an underline attribute covers the iterator's first
    // range, which is the start of the text.
    if (GTK_IS_LABEL(w)) {
        float x = 0, y = 0;
        gtk_misc_get_alignment(GTK_MISC(w), &x, &y);
        bool underlined = false;
        if (PangoAttrList* attrs = gtk_label_get_attributes(GTK_LABEL(w))) {
            PangoAttrIterator* it = pango_attr_list_get_iterator(attrs);
            underlined = pango_attr_iterator_get(it, PANGO_ATTR_UNDERLINE) != nullptr;
            pango_attr_iterator_destroy(it);
        }
        std::snprintf(line, sizeof line, " align %.2f,%.2f underlined %d", x, y, underlined);
        out += std::string(" text '") + gtk_label_get_text(GTK_LABEL(w)) + "'" + line;
    }
    // Event boxes add whether they have a GdkWindow of their own.
    if (GTK_IS_EVENT_BOX(w))
        out += std::string(" own window ") +
               (gtk_event_box_get_visible_window(GTK_EVENT_BOX(w)) ? "1" : "0");
    if (GTK_IS_TOGGLE_BUTTON(w))
        out += std::string(" active ") +
               (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)) ? "1" : "0");
    // Ranges and spin buttons both keep their state in a GtkAdjustment, so one format serves both;
    // "page" is the page increment.
    if (GTK_IS_RANGE(w) || GTK_IS_SPIN_BUTTON(w)) {
        GtkAdjustment* a = GTK_IS_RANGE(w) ? gtk_range_get_adjustment(GTK_RANGE(w))
                                           : gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(w));
        std::snprintf(line, sizeof line, " value %g of %g..%g page %g", gtk_adjustment_get_value(a),
                      gtk_adjustment_get_lower(a), gtk_adjustment_get_upper(a),
                      gtk_adjustment_get_page_increment(a));
        out += line;
    }
    if (GTK_IS_ORIENTABLE(w))
        out += std::string(" orientation ") +
               std::to_string(gtk_orientable_get_orientation(GTK_ORIENTABLE(w)));
    // The storage type is printed as a number. Only the pixbuf branch adds a size and only the
    // stock branch adds an id, so the table's "image 3 16x16" and "image 4 gtk-ok" show 3 is
    // pixbuf and 4 is stock.
    if (GTK_IS_IMAGE(w)) {
        const GtkImageType type = gtk_image_get_storage_type(GTK_IMAGE(w));
        out += " image " + std::to_string(type);
        if (type == GTK_IMAGE_PIXBUF) {
            GdkPixbuf* p = gtk_image_get_pixbuf(GTK_IMAGE(w));
            std::snprintf(line, sizeof line, " %dx%d", gdk_pixbuf_get_width(p),
                          gdk_pixbuf_get_height(p));
            out += line;
        } else if (type == GTK_IMAGE_STOCK) {
            gchar* stock = nullptr;
            gtk_image_get_stock(GTK_IMAGE(w), &stock, nullptr);
            // The stock id belongs to the image and is not freed here.
            out += std::string(" ") + stock;
        }
    }
    if (GTK_IS_TEXT_VIEW(w)) {
        GtkTextBuffer* b = gtk_text_view_get_buffer(GTK_TEXT_VIEW(w));
        GtkTextIter s, e;
        gtk_text_buffer_get_bounds(b, &s, &e);
        gchar* text = gtk_text_buffer_get_text(b, &s, &e, FALSE);
        out += std::string(" text '") + text + "'";
        g_free(text);
    }
    // gtk_container_get_focus_chain returns FALSE when no explicit chain was set, so "tab order"
    // appears only for a set chain. It lists each member as its child index, so two trees compare
    // without pointers.
    if (GTK_IS_FIXED(w)) {
        GList* chain = nullptr;
        if (gtk_container_get_focus_chain(GTK_CONTAINER(w), &chain)) {
            out += " tab order";
            for (GList* c = chain; c; c = c->next)
                out += " " + std::to_string(indexIn(w, GTK_WIDGET(c->data)));
            g_list_free(chain);
        }
    }
    out += "\n";
    // Leaves end here. Containers recurse through gtk_container_forall, which also visits internal
    // children such as a button's label, so the whole tree is compared.
    if (!GTK_IS_CONTAINER(w)) return;
    // The lambda captures nothing so it can pass as a C callback; the output string and the next
    // depth travel through this pair instead.
    std::pair<std::string*, int> below{&out, depth + 1};
    gtk_container_forall(
        GTK_CONTAINER(w),
        [](GtkWidget* child, gpointer data) {
            auto* d = static_cast<std::pair<std::string*, int>*>(data);
            describe(child, *d->first, d->second);
        },
        &below);
}

std::string describe(GtkWidget* w) {
    std::string out;
    describe(w, out);
    return out;
}

// An RGBA pixbuf at 8 bits per sample, filled with one colour. adopt takes over the reference
// gdk_pixbuf_new returns.
GObjectRef<GdkPixbuf> picture(int width, int height) {
    auto p =
        GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height));
    gdk_pixbuf_fill(p.get(), 0x336699FFu);
    return p;
}

// Every kind of control that may wait for its window, each given state that its widget shows.
void fill(TForm& form) {
    // The group box sits on the form, the other controls on the box, and "Inner" on the panel
    // inside it, so the description covers nested containers.
    auto& box = form.add<TGroupBox>(form, "Box", 4, 4, 390, 380);
    box.setCaption("Routes");
    box.setColor(RGB(230, 240, 250));
    TFont link;
    link.underline = true;
    auto& label = form.add<TLabel>(box, "Label", 8, 4);
    label.setFont(link);
    label.setFontColor(clBlue);
    label.setCaption("www.example.org");
    label.setAlignment(0.5f);
    label.setHint("opens the browser");
    label.setHandCursor(true);
    auto& text = form.add<TStaticText>(box, "Text", 8, 24, 100, 17);
    text.setColor(clYellow);
    text.setCaption("Command");
    auto& checked = form.add<TCheckBox>(box, "Checked", 8, 44, 90, 20);
    checked.setCaption("Route 1");
    checked.setChecked(true);
    checked.setEnabled(false);
    checked.setFontColor(clRed);
    auto& hidden = form.add<TCheckBox>(box, "Hidden", 8, 66, 90, 20);
    hidden.Hide();
    auto& spin = form.add<TSpinEdit>(box, "Spin", 120, 44, 70, 24);
    spin.setRange(0, 255);
    spin.setValue(77);
    auto& track = form.add<TTrackBar>(box, "Track", 200, 44, 30, 120);
    track.setHorizontal(false);
    track.setMax(20);
    track.setPageSize(5);
    track.setPosition(7);
    auto& custom = form.add<TBitBtn>(box, "Custom", 8, 100, 90, 30);
    custom.setCaption(" Print");
    // The custom glyph is the "image 3 16x16" the table looks for.
    custom.setGlyph(picture(16, 16).get());
    auto& ok = form.add<TBitBtn>(box, "Ok", 100, 100, 90, 30);
    ok.setKind(TBitBtnKind::bkOK);
    // The picture set last shows.
    auto& cancel = form.add<TBitBtn>(box, "Cancel", 8, 140, 90, 30);
    cancel.setGlyph(picture(16, 16).get());
    // The kind is set after the glyph, so the table expects "image 4 gtk-cancel" rather than a
    // pixbuf.
    cancel.setKind(TBitBtnKind::bkCancel);
    auto& bare = form.add<TBitBtn>(box, "Bare", 100, 140, 90, 30);
    bare.setKind(TBitBtnKind::bkOK);
    bare.setGlyph(nullptr);
    auto& image = form.add<TImage>(box, "Image", 240, 44, 40, 20);
    image.setPicture(picture(20, 10).get());
    image.setStretch(true);
    auto& html = form.add<THtmlPanel>(box, "Html", 8, 180, 200, 100);
    html.SetHtml("<b>Report</b> of the <i>settings</i>");
    form.add<TBevel>(box, "Bevel", 240, 180, 100, 2).setShape(TBevelShape::bsTopLine);
    auto& panel = form.add<TPanel>(box, "Panel", 240, 200, 100, 60);
    panel.setColor(clSilver);
    form.add<TLabel>(panel, "Inner", 4, 4).setCaption("inside");
    // Covers only three of the box's children; the table requires that a "tab order" line appears.
    box.setTabOrder({&spin, &checked, &custom});
    box.setTag(5);
}

std::unique_ptr<TForm> newForm() {
    return std::make_unique<TForm>("Late", 400, 400);
}

// atOnce is shown before it is filled, so each control builds as it is added. The late form is
// filled first and built only by Show.
TEST(LateWidgets, ControlsBuiltAtTheFirstShowLookAsControlsBuiltAtOnce) {
    auto atOnce = newForm();
    atOnce->Show();
    test::pump();
    fill(*atOnce);

    auto late = newForm();
    fill(*late);
    EXPECT_EQ(childCount(late->ClientArea()), 0) << "nothing is built before the window shows";
    late->Show();
    test::pump();
    test::pump();

    // Whole trees are compared as text, so any difference in position, size, state or order shows
    // up in the diff.
    const std::string expected = describe(atOnce->ClientArea());
    EXPECT_EQ(describe(late->ClientArea()), expected);
    // The table compares what is there: make sure there is something to compare.
    for (const char* shown :
         {"text 'Routes'", "GtkCheckButton at 10,59 size 90x20 visible 1 sensitive 0",
          "value 77 of 0..255", "value 7 of 0..20 page 5", "image 4 gtk-ok", "image 4 gtk-cancel",
          "image 3 16x16", "text 'Report of the settings'", "underlined 1", "tab order"})
        EXPECT_NE(expected.find(shown), std::string::npos) << shown << "\n" << expected;
    // The tag is kept on the control and found again by name.
    EXPECT_EQ(late->FindComponent("Box")->Tag(), 5);
}

// The events from code fire at once and once each, with no widget built. Setting the check raises
// "check 1", whose handler sets spin to 12. The repeated setChecked(true) changes nothing and
// raises nothing. setRange(0,10) clamps 12 to 10 and setRange(0,5) clamps to 5. setPosition(30)
// yields 10, so the track's maximum was 10; setMax(4) then clamps it to 4.
TEST(LateWidgets, CodeChangesBeforeTheWidgetRaiseTheirEventsOnce) {
    auto form = newForm();
    auto& box = form->add<TGroupBox>(*form, "Box", 0, 0, 300, 300);
    auto& check = form->add<TCheckBox>(box, "Check", 8, 8, 90, 20);
    auto& spin = form->add<TSpinEdit>(box, "Spin", 8, 40, 70, 24);
    auto& track = form->add<TTrackBar>(box, "Track", 8, 80, 150, 30);
    std::vector<std::string> events;
    spin.OnChange = [&](TObject*) { events.push_back("spin " + std::to_string(spin.Value())); };
    track.OnChange = [&](TObject*) {
        events.push_back("track " + std::to_string(track.Position()));
    };
    // A handler may change other controls that wait too, as the routing window's rows do.
    check.OnChange = [&](TObject*) {
        events.push_back("check " + std::to_string(check.Checked()));
        spin.setEnabled(check.Checked());
        spin.setValue(check.Checked() ? 12 : 0);
    };

    check.setChecked(true);
    check.setChecked(true);
    spin.setRange(0, 10);
    spin.setRange(0, 5);
    track.setPosition(30);
    track.setMax(4);
    const std::vector<std::string> byCode = {"check 1", "spin 12",  "spin 10",
                                             "spin 5",  "track 10", "track 4"};
    EXPECT_EQ(events, byCode);
    // Even the handler's changes to other controls built nothing.
    EXPECT_EQ(childCount(form->ClientArea()), 0);

    form->Show();
    test::pump();
    // Building hands each widget its state without replaying the handlers.
    EXPECT_EQ(events, byCode) << "building raises nothing";
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(check.Widget())));
    EXPECT_EQ(gtk_spin_button_get_value_as_int(GTK_SPIN_BUTTON(spin.Widget())), 5);
    EXPECT_TRUE(gtk_widget_get_sensitive(spin.Widget()));

    // The user's changes reach the handlers once the widgets are there.
    events.clear();
    // The click unchecks the box: "check 0", then the handler sets spin 0 and disables it. The
    // range change then raises "track 2".
    gtk_button_clicked(GTK_BUTTON(check.Widget()));
    gtk_range_set_value(GTK_RANGE(track.Widget()), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"check 0", "spin 0", "track 2"}));
    EXPECT_FALSE(gtk_widget_get_sensitive(spin.Widget()));
}

// Asking for one control's widget builds that control, the containers above it and its earlier
// siblings, but not the later ones.
TEST(LateWidgets, ControlAskedForEarlyIsBuiltOnceInItsPlace) {
    auto form = newForm();
    auto& box = form->add<TGroupBox>(*form, "Box", 10, 10, 300, 300);
    auto& before = form->add<TLabel>(box, "Before", 8, 8);
    before.setCaption("first");
    auto& check = form->add<TCheckBox>(box, "Check", 8, 30, 90, 20);
    check.setCaption("Route 1");
    auto& after = form->add<TLabel>(box, "After", 8, 60);
    after.setCaption("a caption of some length");
    int changes = 0;
    check.OnChange = [&](TObject*) { ++changes; };

    GtkWidget* w = check.Widget();
    ASSERT_TRUE(GTK_IS_CHECK_BUTTON(w));
    // The box that holds the check box is built too, in its place on the form.
    EXPECT_EQ(gtk_widget_get_parent(w), box.ClientArea());
    EXPECT_EQ(gtk_widget_get_parent(box.Widget()), form->ClientArea());
    // The label made before the check box comes first, as it would in a window built at once;
    // the one made after waits.
    EXPECT_EQ(childCount(box.ClientArea()), 3);
    // Index 0 is taken by a child not added in this test, so the label and the check box follow it
    // in the order they were made.
    EXPECT_EQ(indexIn(box.ClientArea(), before.Widget()), 1);
    EXPECT_EQ(indexIn(box.ClientArea(), w), 2);
    // The early widget already passes user changes to the handler.
    gtk_button_clicked(GTK_BUTTON(w));
    EXPECT_TRUE(check.Checked());
    EXPECT_EQ(changes, 1);

    // A natural size needs the widget: the same as that of a label built at once.
    auto shown = newForm();
    shown->Show();
    test::pump();
    auto& twin = shown->add<TLabel>(*shown, "Twin", 8, 60);
    twin.setCaption("a caption of some length");
    // The natural size needs the widget, so asking for it builds the label. It must be greater
    // than zero and equal to a twin built in a shown window.
    EXPECT_GT(after.Width(), 0);
    EXPECT_EQ(after.Width(), twin.Width());
    EXPECT_EQ(after.Height(), twin.Height());

    // A control that builds at once builds the box it is placed in.
    auto& other = form->add<TGroupBox>(*form, "Other", 320, 10, 70, 300);
    auto& edit = form->add<TEdit>(other, "Edit", 4, 4, 60, 21);
    // The edit's widget sits in the new box's client area, so the box was built for it.
    EXPECT_EQ(gtk_widget_get_parent(edit.Widget()), other.ClientArea());

    form->Show();
    test::pump();
    // Showing keeps the widget built early rather than making a new one; the later label is
    // appended after it at index 3.
    EXPECT_EQ(check.Widget(), w);
    EXPECT_EQ(childCount(box.ClientArea()), 4);
    EXPECT_EQ(indexIn(box.ClientArea(), w), 2);
    EXPECT_EQ(indexIn(box.ClientArea(), after.Widget()), 3);
    EXPECT_TRUE(gtk_widget_get_visible(before.Widget()));
    // The click made before the show stays in the widget.
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)));
}

TEST(LateWidgets, FocusGivenBeforeTheFirstShowLandsInTheBuiltWidget) {
    auto form = newForm();
    auto& box = form->add<TGroupBox>(*form, "Box", 10, 10, 300, 300);
    form->add<TCheckBox>(box, "Check", 8, 8, 90, 20);
    auto& spin = form->add<TSpinEdit>(box, "Spin", 8, 40, 70, 24);
    // Focus needs the widget, so this builds the spin edit. The window's focus is set before it is
    // ever shown and is still there afterwards.
    spin.SetFocus();
    ASSERT_NE(spin.Widget(), nullptr);
    EXPECT_EQ(gtk_window_get_focus(form->Window()), spin.Widget());
    form->Show();
    test::pump();
    EXPECT_EQ(gtk_window_get_focus(form->Window()), spin.Widget());
}

} // namespace
