// The option lists of both windows as a user meets them: picking the item a box shows for a
// loaded value that no item stands for, typing a channel count, the long lists opened, and the
// open list in its box's font.

#include "EditorFixture.h"
#include "Platform/OpenListSupport.h"

#include "LanguageTexts/LanguageTexts.h"

#include <gdk/gdkkeysyms.h>

#include <fstream>

namespace yelk::test {
namespace {

using ::test::highlighted;
using ::test::menuOf;
using ::test::pickInOpenList;
using ::test::rowInView;
using ::test::Way;

class ComboPick : public Editor {};

// A loaded value that no item stands for stays until the user picks an item: then the item
// shown, picked again, is stored like any other.
TEST_F(ComboPick, PickingTheItemShownStoresIt) {
    Start();
    load([](TSettings& s) {
        s.deviceOptions.fadeMode = 3;
        s.deviceOptions.volumeUnit = 6;
        s.deviceOptions.rc5Address = 40;
        s.deviceOptions.displayColor = 20;
        s.deviceOptions.volumeStepX2 = 7;
        s.deviceOptions.mutingDifference = 200;
        s.deviceOptions.encoderResolution = 99;
        s.deviceOptions.textRemainTime = 33;
        s.deviceOptions.brightness = 99;
        s.deviceOptions.afterPowerOn = 7;
        s.deviceOptions.irRoutingEnabled = 1;
        s.irRoutes[1].routeCmd = 60;
        s.irRoutes[2].routeSub = 255;
    });
    const TSettings loaded = settings;
    TDeviceOptions& o = settings.deviceOptions;
    struct Case {
        plat::TControl* box;
        int shown; // the item shown from before the load
        std::function<int()> stored;
        int loadedValue, pickedValue;
    };
    const Case cases[] = {
        {YelkBox->ComboBox7, 1, [&] { return o.fadeMode; }, 3, 1},
        {YelkBox->ComboBox1, 0, [&] { return o.volumeUnit; }, 6, 0},
        {YelkBox->ComboBox3, 19, [&] { return o.rc5Address; }, 40, 19},
        {YelkBox->ColorBox1, 1, [&] { return o.displayColor; }, 20, 1},
        {YelkBox->ComboBox2, 0, [&] { return o.volumeStepX2; }, 7, 2},
        {YelkBox->ComboBox5, 2, [&] { return o.mutingDifference; }, 200, 60},
        {YelkBox->ComboBox10, 3, [&] { return o.encoderResolution; }, 99, 42},
        {YelkBox->ComboBox8, 1, [&] { return o.textRemainTime; }, 33, 40},
        {YelkBox->ComboBox6, 2, [&] { return o.brightness; }, 99, 80},
        {YelkBox->ComboBox13, 1, [&] { return o.afterPowerOn; }, 7, 1},
        {&IRouteBox->ComboBox(1), 16, [&] { return settings.irRoutes[1].routeCmd; }, 60, 16},
        {&IRouteBox->ComboBoxSub(2), 9, [&] { return settings.irRoutes[2].routeSub; }, 255, 9},
    };
    ASSERT_TRUE(IRouteBox->Visible());
    for (Way way : {Way::mouse, Way::keyboard})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box->Name() + (way == Way::mouse ? " by mouse" : " by keyboard"));
            settings = loaded;
            ASSERT_EQ(c.stored(), c.loadedValue);
            GtkWidget* w = c.box->Widget();
            ASSERT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(w)), c.shown);
            pickInOpenList(w, c.shown, way);
            EXPECT_EQ(c.stored(), c.pickedValue);
            EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(w)), c.shown);
        }
    // The unit's pick rebuilt the muting list for the unit picked.
    EXPECT_EQ(YelkBox->ComboBox5->Item(0), "-10dB");
}

// A channel count typed and confirmed is the pick of its item, with the channel list rebuilt;
// any other text gives way to the count stored.
TEST_F(ComboPick, TypedChannelCount) {
    Start();
    plat::TComboBox& count = *YelkBox->ComboBox4;
    GtkWidget* field = gtk_bin_get_child(GTK_BIN(count.Widget()));
    ASSERT_EQ(count.Text(), "6");
    struct Case {
        const char* typed;
        guint key;
        int channels;
    } cases[] = {
        {"5", GDK_KEY_Tab, 5},     {"8", GDK_KEY_Return, 8}, {"x", GDK_KEY_Tab, 8},
        {"11", GDK_KEY_Return, 8}, {"", GDK_KEY_Tab, 8},     {"2", GDK_KEY_Tab, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        count.SetFocus();
        gtk_editable_delete_text(GTK_EDITABLE(field), 0, -1);
        gint at = 0;
        gtk_editable_insert_text(GTK_EDITABLE(field), c.typed, -1, &at);
        pressKey(field, c.key);
        settle();
        EXPECT_EQ(settings.deviceOptions.channelCount, c.channels);
        EXPECT_EQ(count.Text(), std::to_string(c.channels));
        EXPECT_EQ(rows(*YelkBox->ListBox1).size(), static_cast<std::size_t>(c.channels));
        EXPECT_EQ(imageOf(settings)[0x012], c.channels);
    }
}

// A speed button takes no focus, so the field keeps it: a click on one still acts on the count
// the box shows, not on the count stored before the typing.
TEST_F(ComboPick, TypedCountReachesTheReportButton) {
    Start();
    plat::TComboBox& count = *YelkBox->ComboBox4;
    GtkWidget* field = gtk_bin_get_child(GTK_BIN(count.Widget()));
    count.SetFocus();
    gtk_editable_delete_text(GTK_EDITABLE(field), 0, -1);
    gint at = 0;
    gtk_editable_insert_text(GTK_EDITABLE(field), "4", -1, &at);
    std::string page;
    OnModal([&](GtkWidget*) {
        settle();
        page = PrintBox->IpHtmlPanel1.Html();
        PrintBox->BitBtn1.Click();
    });
    serverClick(*YelkBox->SpeedButton7);
    EXPECT_EQ(settings.deviceOptions.channelCount, 4);
    EXPECT_EQ(rows(*YelkBox->ListBox1).size(), 4u);
    EXPECT_NE(page.find("Audio-Channel 3 ("), std::string::npos);
    EXPECT_EQ(page.find("Audio-Channel 4 ("), std::string::npos);
}

// Text typed into a list is taken before any click elsewhere acts, also one that moves no focus
// (a flag, the panel's free area): the item it names is picked, anything else is put back. The
// flag's click then refills the lists in English with the typed item kept, and a save holds it.
TEST_F(ComboPick, TypedTextIsTakenBeforeAClickThatMovesNoFocus) {
    Start();
    plat::TComboBox& standby = *YelkBox->ComboBox12;
    GtkWidget* field = gtk_bin_get_child(GTK_BIN(standby.Widget()));
    struct Case {
        const char* where;
        plat::TControl* target;
        const char* typed;
        int item; // picked after the click
        std::uint8_t stored;
        const char* shown;
    };
    const Case cases[] = {
        {"English flag", YelkBox->Image35, "4h", 2, 48, "4h"},
        {"free panel area", YelkBox->Panel1, "2h", 3, 24, "2h"},
        {"English flag, no item", YelkBox->Image35, "3h", 0, 0, "never"},
        {"free panel area, no item", YelkBox->Panel1, "4 hours", 0, 0, "never"},
    };
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where + std::string(": ") + c.typed);
        userPick(standby, 0);
        ASSERT_EQ(settings.deviceOptions.standbyAfter, 0);
        standby.SetFocus();
        gtk_editable_delete_text(GTK_EDITABLE(field), 0, -1);
        gint at = 0;
        gtk_editable_insert_text(GTK_EDITABLE(field), c.typed, -1, &at);
        if (c.target == YelkBox->Panel1)
            serverClick(*c.target, 2, 2); // the panel's corner: no control, no wire
        else
            serverClick(*c.target);
        EXPECT_EQ(settings.deviceOptions.language, 0);
        EXPECT_EQ(settings.deviceOptions.standbyAfter, c.stored);
        EXPECT_EQ(standby.ItemIndex(), c.item);
        EXPECT_EQ(standby.Text(), c.shown);
        const std::string saved = saveWithButton(path("typed" + std::to_string(saves++) + ".kfg"));
        const TSettingsImage image = imageOf(settings);
        EXPECT_EQ(saved, std::string(image.begin(), image.end()));
    }
}

// The long lists open at the item shown, highlighted; with YELK_SHOT_DIR set each is saved.
TEST_F(ComboPick, LongListsOpenAtTheItemShown) {
    Start();
    load([](TSettings& s) {
        s.deviceOptions.irRoutingEnabled = 1;
        s.irRoutes[1] = {30, 25, 7};
    });
    struct Case {
        plat::TComboBox* box;
        int shown;
        const char* shot;
    } cases[] = {
        {YelkBox->ComboBox3, 19, "open-rc5-list"},
        {&IRouteBox->ComboBox(1), 30, "open-route-command-list"},
        {&IRouteBox->ComboBoxSub(1), 25, "open-route-subcode-list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ASSERT_EQ(c.box->ItemIndex(), c.shown);
        GtkWidget* w = c.box->Widget();
        gtk_combo_box_popup(GTK_COMBO_BOX(w));
        settle();
        GtkWidget* menu = menuOf(w);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(highlighted(menu), c.shown);
        EXPECT_TRUE(rowInView(menu, c.shown));
        saveScreen(c.shot);
        gtk_combo_box_popdown(GTK_COMBO_BOX(w));
        settle();
    }
}

TEST_F(ComboPick, OpenDropDownUsesTheFontOfItsBox) {
    Start();
    plat::TComboBox& box = *YelkBox->ComboBox4;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(box.Widget()));
    ASSERT_NE(cells, nullptr);
    gchar* font = nullptr;
    g_object_get(cells->data, "font", &font, nullptr);
    g_list_free(cells);
    PangoFontDescription* used = pango_font_description_from_string(font ? font : "");
    g_free(font);
    PangoFontDescription* wanted =
        pango_font_description_from_string(box.Font().pangoDescription().c_str());
    EXPECT_TRUE(pango_font_description_equal(used, wanted));
    pango_font_description_free(used);
    pango_font_description_free(wanted);

    gtk_combo_box_popup(GTK_COMBO_BOX(box.Widget()));
    settle();
    GList* menus = gtk_menu_get_for_attach_widget(box.Widget());
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(menus->data)));
    saveScreen("open-drop-down");
    gtk_combo_box_popdown(GTK_COMBO_BOX(box.Widget()));
    settle();
}

} // namespace
} // namespace yelk::test
