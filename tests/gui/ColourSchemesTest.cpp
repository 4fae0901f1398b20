// The main window's two colour schemes: the dark one at start, the swap on a double click, and
// every text readable. With YELK_SHOT_DIR set, both schemes are saved there as PNGs.

#include "EditorFixture.h"

#include "SettingsFile/SettingsImage.h"

#include <cmath>
#include <fstream>

namespace yelk::test {
namespace {

constexpr plat::TColor darkBackground = 0x504040;
constexpr plat::TColor darkField = 0x706060;

enum class Role { none, background, text, field };

struct Scheme {
    plat::TColor background, text, field;
};
constexpr Scheme dark{darkBackground, plat::clWhite, darkField};
constexpr Scheme light{plat::clBtnFace, plat::clWindowText, plat::clDefault};

plat::TColor expected(Role role, const Scheme& s) {
    switch (role) {
    case Role::background:
        return s.background;
    case Role::text:
        return s.text;
    case Role::field:
        return s.field;
    case Role::none:
        break;
    }
    return plat::clDefault; // never recoloured: as created
}

// Representative controls of every step, and some that no scheme touches.
struct Recoloured {
    const char* name;
    Role own, font;
};
const Recoloured representatives[] = {
    {"Label4", Role::background, Role::text},    {"StaticText8", Role::background, Role::text},
    {"Panel1", Role::background, Role::text},    {"GroupBoxEXX", Role::background, Role::text},
    {"ComboBox4", Role::field, Role::text},      {"ComboBox14", Role::field, Role::text},
    {"ColorBox1", Role::field, Role::text},      {"CheckBoxAkt2", Role::none, Role::text},
    {"CheckBox3", Role::none, Role::text},       {"ListBox2", Role::field, Role::text},
    {"Edit12", Role::field, Role::text},         {"EditE7", Role::field, Role::text},
    {"EditYel", Role::background, Role::text},   {"EditCR", Role::field, Role::text},
    {"SpeedButton1C", Role::field, Role::none},  {"SpeedButton1B", Role::none, Role::none},
    {"ComboBoxH1", Role::none, Role::none},      {"CheckBoxPhase1", Role::none, Role::none},
    {"CheckBoxAusAus4", Role::none, Role::none},
};

GdkColor gdk(plat::TColor c) {
    GdkColor g{};
    g.red = static_cast<guint16>(plat::RedOf(c) * 257);
    g.green = static_cast<guint16>(plat::GreenOf(c) * 257);
    g.blue = static_cast<guint16>(plat::BlueOf(c) * 257);
    return g;
}

// The widget whose style shows a control's colours.
GtkWidget* styled(plat::TControl& c) {
    GtkWidget* w = c.Widget();
    if (dynamic_cast<plat::TWinControl*>(&c)) return w; // the box behind the children
    if (GTK_IS_SCROLLED_WINDOW(w) || GTK_IS_EVENT_BOX(w) || GTK_IS_COMBO_BOX(w) ||
        GTK_IS_CHECK_BUTTON(w))
        if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(w))) return child;
    return w;
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const GdkColor& c) {
    auto channel = [](guint16 v) {
        const double x = v / 65535.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}
double contrast(const GdkColor& a, const GdkColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Style : public Editor {
  protected:
    void doubleClickPanel() { userClick(YelkBox->Panel1->Widget(), true); }

    // ListBox1 is the focus widget of the main window and has the keyboard focus there.
    void expectListHasFocus() {
        GtkWidget* list = gtk_bin_get_child(GTK_BIN(YelkBox->ListBox1->Widget()));
        EXPECT_EQ(gtk_window_get_focus(YelkBox->Window()), list);
        ::test::giveKeyboardFocus(list);
        EXPECT_TRUE(YelkBox->ListBox1->Focused());
    }

    void expectScheme(const Scheme& s) {
        EXPECT_EQ(YelkBox->Color(), s.background);
        EXPECT_EQ(YelkBox->FontColor(), s.text);
        for (const Recoloured& r : representatives) {
            SCOPED_TRACE(r.name);
            plat::TControl* c = YelkBox->FindComponent(r.name);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->Color(), expected(r.own, s));
            EXPECT_EQ(c->FontColor(), expected(r.font, s));
            // What the widget draws with: the scheme's colours, or the desktop's own.
            GtkWidget* w = styled(*c);
            GtkRcStyle* rc = gtk_widget_get_modifier_style(w);
            const plat::TColor own = c->Color(), font = c->FontColor();
            if (plat::IsSymbolic(own) && plat::IsSymbolic(font)) {
                for (GtkStateType state :
                     {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_INSENSITIVE})
                    EXPECT_EQ(rc->color_flags[state], 0) << "state " << state;
            }
            if (plat::IsSymbolic(own)) {
                EXPECT_EQ(rc->color_flags[GTK_STATE_NORMAL] & (GTK_RC_BG | GTK_RC_BASE), 0);
            } else {
                GdkColor g = gdk(own);
                EXPECT_TRUE(gdk_color_equal(&gtk_widget_get_style(w)->bg[GTK_STATE_NORMAL], &g));
            }
            if (plat::IsSymbolic(font)) {
                EXPECT_EQ(rc->color_flags[GTK_STATE_NORMAL] & (GTK_RC_FG | GTK_RC_TEXT), 0);
            } else {
                GdkColor g = gdk(font);
                EXPECT_TRUE(gdk_color_equal(&gtk_widget_get_style(w)->text[GTK_STATE_NORMAL], &g));
                EXPECT_TRUE(gdk_color_equal(&gtk_widget_get_style(w)->fg[GTK_STATE_NORMAL], &g));
            }
        }
    }
};

TEST_F(Style, OpensDarkAndEachDoubleClickOnThePanelSwaps) {
    ForbidModal();
    Start();
    expectScheme(dark);
    expectListHasFocus();
    saveShot(*YelkBox, "YelkBox-dark");

    doubleClickPanel();
    expectScheme(light);
    expectListHasFocus();
    saveShot(*YelkBox, "YelkBox-light");

    doubleClickPanel();
    expectScheme(dark);
    expectListHasFocus();
    EXPECT_TRUE(unexpectedModals.empty());
}

TEST_F(Style, LanguageChangeAndLoadKeepTheScheme) {
    const std::string file = path("Other.kfg");
    {
        ZeroFillModel();
        SetDefaults();
        settings.deviceOptions.language = 0;
        FillSDdata();
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(settingsImage.data()),
                  static_cast<std::streamsize>(settingsImage.size()));
    }
    Start();
    for (const Scheme* scheme : {&dark, &light}) {
        SCOPED_TRACE(scheme == &dark ? "dark" : "light");
        if (scheme == &light) doubleClickPanel();
        userClick(YelkBox->Image36->Widget()); // French
        expectScheme(*scheme);
        ChooseFile(file);
        YelkBox->SpeedButton5->Click();
        settle();
        EXPECT_EQ(settings.deviceOptions.language, 0);
        expectScheme(*scheme);
    }
}

// A double click on a wire is one on the wire, not on the panel's free area.
TEST_F(Style, DoubleClickOnAWireKeepsTheScheme) {
    Start();
    GtkWidget* panel = YelkBox->Panel1->Widget();
    const auto* found = YelkBox->FindAs<plat::TShape>("Shape130");
    ASSERT_NE(found, nullptr);
    const plat::TShape& wire = *found;
    for (const auto& [x, y] : {std::pair{wire.Left() + 1, wire.Top() + wire.Height() / 2},
                               std::pair{wire.Left() + wire.Width() / 2, wire.Top() + 1}}) {
        ::test::click(panel, gtk_widget_get_window(panel), x, y, true);
        settle();
        expectScheme(dark);
    }
    doubleClickPanel();
    expectScheme(light);
}

// The zone summaries are drawn in the window's background colour in both schemes, as the panel
// around them is; every read-only field draws its text cursor in its own field colour, which
// hides it, while the switch names keep the theme's cursor.
TEST_F(Style, SummariesTakeTheBackgroundAndReadOnlyFieldsShowNoCursor) {
    Start();
    auto cursorOf = [](plat::TControl& c) {
        GdkColor* cursor = nullptr;
        gtk_widget_style_get(c.Widget(), "cursor-color", &cursor, nullptr);
        GdkColor result = cursor ? *cursor : GdkColor{};
        if (cursor) gdk_color_free(cursor);
        return result;
    };
    for (const Scheme* scheme : {&dark, &light}) {
        SCOPED_TRACE(scheme == &dark ? "dark" : "light");
        if (scheme == &light) doubleClickPanel();
        const GdkColor panel =
            gtk_widget_get_style(YelkBox->Panel1->Widget())->bg[GTK_STATE_NORMAL];
        for (plat::TEdit* summary : {YelkBox->EditRed, YelkBox->EditGrn, YelkBox->EditYel}) {
            SCOPED_TRACE(summary->Name());
            EXPECT_TRUE(gdk_color_equal(
                &gtk_widget_get_style(summary->Widget())->base[GTK_STATE_INSENSITIVE], &panel));
        }
        for (plat::TEdit* field : {YelkBox->EditE1, YelkBox->EditCR, YelkBox->Edit10}) {
            SCOPED_TRACE(field->Name());
            const GdkColor cursor = cursorOf(*field);
            EXPECT_TRUE(gdk_color_equal(
                &cursor, &gtk_widget_get_style(field->Widget())->base[GTK_STATE_NORMAL]));
        }
        const GdkColor nameCursor = cursorOf(*YelkBox->Edit1);
        EXPECT_FALSE(gdk_color_equal(
            &nameCursor, &gtk_widget_get_style(YelkBox->Edit1->Widget())->base[GTK_STATE_NORMAL]));
    }
}

// In the dark scheme every text stays readable: disabled fields, the selected channel and the
// open drop-down list.
TEST_F(Style, DarkSchemeKeepsEveryTextReadable) {
    Start();
    ASSERT_FALSE(YelkBox->Edit10->Enabled()); // switch 1 does nothing on channel 0
    ASSERT_FALSE(YelkBox->EditRed->Enabled());
    struct Pair {
        const char* what;
        GtkWidget* widget;
        GtkStateType state;
    };
    GtkWidget* list = gtk_bin_get_child(GTK_BIN(YelkBox->ListBox1->Widget()));
    const Pair pairs[] = {
        {"enabled field", YelkBox->EditE1->Widget(), GTK_STATE_NORMAL},
        {"disabled delay", YelkBox->Edit10->Widget(), GTK_STATE_INSENSITIVE},
        {"disabled summary", YelkBox->EditRed->Widget(), GTK_STATE_INSENSITIVE},
        {"selected row", list, GTK_STATE_SELECTED},
        {"selected row, list unfocused", list, GTK_STATE_ACTIVE},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        GtkStyle* st = gtk_widget_get_style(p.widget);
        EXPECT_GE(contrast(st->text[p.state], st->base[p.state]), 4.5);
    }
    // Labels and check box captions, checked or not, are drawn on the background.
    ASSERT_TRUE(YelkBox->CheckBox5->Checked());
    ASSERT_FALSE(YelkBox->CheckBox3->Checked());
    const GdkColor background = gdk(darkBackground);
    for (plat::TControl* control : std::initializer_list<plat::TControl*>{
             YelkBox->Label4, YelkBox->CheckBox5, YelkBox->CheckBox3}) {
        SCOPED_TRACE(control->Name());
        GtkWidget* caption = styled(*control);
        EXPECT_GE(
            contrast(gtk_widget_get_style(caption)->fg[gtk_widget_get_state(caption)], background),
            4.5);
    }
    // The colour box draws its chosen row over a button.
    GtkWidget* button = nullptr;
    gtk_container_forall(
        GTK_CONTAINER(YelkBox->ColorBox1->Widget()),
        [](GtkWidget* w, gpointer found) {
            if (GTK_IS_BUTTON(w)) *static_cast<GtkWidget**>(found) = w;
        },
        &button);
    ASSERT_NE(button, nullptr);
    EXPECT_GE(contrast(gtk_widget_get_style(styled(*YelkBox->ColorBox1))->text[GTK_STATE_NORMAL],
                       gtk_widget_get_style(button)->bg[GTK_STATE_NORMAL]),
              4.5);
    // A disabled field is still drawn in the scheme's colours, its text dimmed.
    GtkStyle* delay = gtk_widget_get_style(YelkBox->Edit10->Widget());
    GdkColor field = gdk(darkField);
    EXPECT_TRUE(gdk_color_equal(&delay->base[GTK_STATE_INSENSITIVE], &field));
    EXPECT_LT(contrast(delay->text[GTK_STATE_INSENSITIVE], delay->base[GTK_STATE_INSENSITIVE]),
              contrast(delay->text[GTK_STATE_NORMAL], delay->base[GTK_STATE_NORMAL]));

    // The rows of an open list keep the desktop's colours.
    for (plat::TControl* box : {static_cast<plat::TControl*>(YelkBox->ComboBox6),
                                static_cast<plat::TControl*>(YelkBox->ColorBox1)}) {
        SCOPED_TRACE(box->Name());
        gtk_combo_box_popup(GTK_COMBO_BOX(box->Widget()));
        settle();
        GList* menus = gtk_menu_get_for_attach_widget(box->Widget());
        ASSERT_NE(menus, nullptr);
        GtkWidget* menu = GTK_WIDGET(menus->data);
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        ASSERT_NE(items, nullptr);
        GtkWidget* row = gtk_bin_get_child(GTK_BIN(items->data));
        g_list_free(items);
        GtkStyle* rowStyle = gtk_widget_get_style(row);
        GtkStyle* menuStyle = gtk_widget_get_style(menu);
        EXPECT_GE(contrast(rowStyle->text[GTK_STATE_NORMAL], menuStyle->bg[GTK_STATE_NORMAL]), 4.5);
        gtk_combo_box_popdown(GTK_COMBO_BOX(box->Widget()));
        settle();
    }
}

} // namespace
} // namespace yelk::test
