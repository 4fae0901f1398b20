// The windows as created: the main window's frame, jack strip colours, the wires of the diagram,
// the place of the controls, that every control can be found by its name; group boxes that hold
// their controls in all six windows; ten channels in the channel list.

#include "EditorFixture.h"
#include "MainWindow/Windows.h"
#include "MainWindow/YelkBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SettingsFile/Settings.h"

using namespace yelk;

namespace {

// Expected colours for the BrushColor and PenColor checks below: red, green and amber are the
// three wire colours, and gold and white fill the jack strip with red.
constexpr plat::TColor red = plat::RGB(255, 0, 0);
constexpr plat::TColor green = plat::RGB(0, 128, 0);
constexpr plat::TColor amber = plat::RGB(255, 192, 0);
constexpr plat::TColor gold = plat::RGB(255, 224, 0);
constexpr plat::TColor white = plat::RGB(255, 255, 255);

// One TYelkBox is built for the whole suite in SetUpTestSuite and dropped in TearDownTestSuite, so
// every test here sees the same main window, and any control a test moves stays moved for the
// tests after it.
class YelkBoxLayout : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { box = std::make_unique<TYelkBox>(); }
    static void TearDownTestSuite() { box.reset(); }

    // Looks up "Shape<n>" as a TShape and throws instead of returning null, so a missing shape
    // fails with its name rather than crashing on a null reference; shape(91), for example, finds
    // "Shape91".
    static plat::TShape& shape(int n) {
        auto* s = box->FindAs<plat::TShape>("Shape" + std::to_string(n));
        if (!s) throw std::runtime_error("no Shape" + std::to_string(n));
        return *s;
    }

    // Static so that SetUpTestSuite can fill it; the definition below the class gives it storage.
    static std::unique_ptr<TYelkBox> box;
};
std::unique_ptr<TYelkBox> YelkBoxLayout::box;

TEST_F(YelkBoxLayout, FrameIsTheFixedTitledMainWindow) {
    // The constructed box must have made itself the global YelkBox that the other windows and
    // handlers use.
    EXPECT_EQ(YelkBox, box.get());
    EXPECT_EQ(box->Caption(), std::string(titleText));
    EXPECT_EQ(box->ClientWidth(), 840);
    EXPECT_EQ(box->ClientHeight(), 560);
    EXPECT_FALSE(gtk_window_get_resizable(box->Window()));
    EXPECT_NE(gtk_window_get_icon(box->Window()), nullptr);
}

TEST_F(YelkBoxLayout, JackStripIsGoldWithRedLeftAndWhiteRightOuterRings) {
    // Shapes 1 to 96 form the jack strip, with 16 numbers in each set and every other shape gold.
    // 92 and 95 stand out of numeric order because pair 7 uses the later block 91 to 96.
    const std::set<int> redRings{3, 8, 14, 20, 26, 32, 92, 38, 44, 50, 56, 62, 68, 74, 80, 86};
    const std::set<int> whiteRings{6, 11, 17, 23, 29, 35, 95, 41, 47, 53, 59, 65, 71, 77, 83, 89};
    for (int n = 1; n <= 96; ++n) {
        // n = 3 is in redRings and gives red, n = 6 is in whiteRings and gives white, and n = 4 is
        // in neither and gives gold.
        const plat::TColor expected = redRings.count(n) ? red : whiteRings.count(n) ? white : gold;
        EXPECT_EQ(shape(n).BrushColor(), expected) << "Shape" << n;
    }
    // Pair 7 (IN7) uses the shapes 91..96: body, outer ring and inner ring of each jack.
    struct Rect {
        int n, left, top, width, height;
    };
    // Each jack's rings are centred under its body: body 91 is 20 wide at left 370, ring 93 is 24
    // wide at 368 (2 px out on each side), and ring 92 is 28 wide at 366 (4 px out on each side).
    for (const Rect& r :
         {Rect{91, 370, 8, 20, 18}, Rect{93, 368, 25, 24, 4}, Rect{92, 366, 28, 28, 4},
          Rect{94, 378, 8, 20, 18}, Rect{96, 376, 25, 24, 4}, Rect{95, 374, 28, 28, 4},
          Rect{1, 34, 8, 20, 18}, Rect{89, 790, 28, 28, 4}}) {
        const plat::TShape& s = shape(r.n);
        EXPECT_EQ(std::make_tuple(s.Left(), s.Top(), s.Width(), s.Height()),
                  std::make_tuple(r.left, r.top, r.width, r.height))
            << "Shape" << r.n;
        // The jack shapes belong to the form itself, while the wires belong to Panel1.
        EXPECT_EQ(s.Parent(), box.get()) << "Shape" << r.n;
    }
}

// Shapes 97 to 132 are the 36 wires: 21 built in the loop plus 15 in others.
TEST_F(YelkBoxLayout, WiresHaveTheirGeometryAndTwelveAreAmber) {
    const std::set<int> amberWires{97, 102, 105, 108, 111, 114, 117, 120, 123, 129, 126, 132};
    using Wire = std::tuple<int, int, int, int, plat::TColor>; // left, top, width, height, colour
    std::vector<Wire> expected;
    // Each input gets a red, a green and an amber vertical wire, 56 px from the next input's. For
    // n = 2, dx = 56 and the lefts are 75, 91 and 107. Heights 93, 107 and 117 from top 22 end at
    // 115, 129 and 139, inside the horizontal wires at tops 114, 126 and 138.
    for (int n = 1; n <= 7; ++n) {
        const int dx = 56 * (n - 1);
        expected.push_back({19 + dx, 22, 3, 93, red});
        expected.push_back({35 + dx, 22, 3, 107, green});
        expected.push_back({51 + dx, 22, 3, 117, amber});
    }
    // The other 15 wires are three short horizontal wires at tops 57, 69 and 81, three vertical
    // triples at 422, 540 and 694, and the three long horizontal wires that the vertical ones
    // reach.
    const std::vector<Wire> others{
        {22, 57, 403, 3, red},  {38, 69, 418, 3, green},  {52, 81, 436, 3, amber},
        {422, 22, 3, 37, red},  {454, 22, 3, 50, green},  {486, 22, 3, 62, amber},
        {540, 22, 3, 93, red},  {584, 22, 3, 107, green}, {628, 22, 3, 117, amber},
        {694, 22, 3, 93, red},  {742, 22, 3, 107, green}, {790, 22, 3, 117, amber},
        {19, 114, 678, 3, red}, {36, 126, 708, 3, green}, {51, 138, 742, 3, amber}};
    expected.insert(expected.end(), others.begin(), others.end());

    std::vector<Wire> actual;
    for (int n = 97; n <= 132; ++n) {
        const plat::TShape& s = shape(n);
        // Pen and brush of the same colour draw each 3-pixel bar solid, with no outline of another
        // colour.
        EXPECT_EQ(s.PenColor(), s.BrushColor()) << "Shape" << n;
        // Comparing the two booleans fails in both directions: an amber wire missing from the set,
        // or a listed wire of another colour.
        EXPECT_EQ(s.BrushColor() == amber, amberWires.count(n) == 1) << "Shape" << n;
        EXPECT_EQ(s.Parent(), box->Panel1) << "Shape" << n;
        actual.push_back({s.Left(), s.Top(), s.Width(), s.Height(), s.BrushColor()});
    }
    // Sorting both lists compares the wires as a multiset, so it does not matter which shape
    // number carries which geometry. A duplicated or missing wire still fails.
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);

    // The arrows stand on the ExOUT, ExIN and OUT wires in this order.
    const int columns[] = {422, 454, 486, 540, 584, 628, 694, 742, 790};
    // Shapes 118 to 126 are the vertical wires of the nine columns. For k = 1, Shape118 stands at
    // 422.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(shape(117 + k).Left(), columns[k - 1]) << k;
}

// Every arrow is moved to 0 first, so the positions checked can only come from AlignArrows.
TEST_F(YelkBoxLayout, AlignArrowsCentresEachArrowOnItsWire) {
    for (int k = 1; k <= 9; ++k)
        box->FindComponent("Image" + std::to_string(k))->setLeft(0);
    box->AlignArrows();
    for (int k = 1; k <= 9; ++k) {
        const plat::TControl* arrow = box->FindComponent("Image" + std::to_string(k));
        // Arrow left = wire left - 10. A 24-wide arrow at 412 over the 3-wide wire at 422 has its
        // centre at 424, against the wire's 423.5.
        EXPECT_EQ(arrow->Left(), shape(117 + k).Left() - 10) << "Image" << k;
        EXPECT_EQ(arrow->Width(), 24);
    }
}

// One row of the expected layout. The parent is compared by name.
struct Placed {
    const char* name;
    const char* parent;
    int left, top, width, height; // -1: sized to its content
};

// Zone button of input n in zone z (0 A, 1 B, 2 C).
std::string zoneButtonName(int n, int z) {
    return "SpeedButton" + std::to_string(n) + static_cast<char>('A' + z);
}

TEST_F(YelkBoxLayout, ControlsStandWhereTheLayoutPutsThem) {
    std::vector<Placed> table{
        {"Panel1", "YelkBox", 12, 32, 816, 516},
        {"GroupBox4", "Panel1", 8, 148, 336, 292},
        {"GroupBox2", "Panel1", 8, 442, 336, 65},
        {"GroupBox1", "Panel1", 354, 148, 152, 292},
        {"GroupBox5", "Panel1", 352, 442, 152, 65},
        {"GroupBox3", "Panel1", 516, 148, 140, 292},
        {"GroupBoxMM", "Panel1", 668, 148, 140, 186},
        {"GroupBoxEXX", "GroupBox4", 104, -2, 220, 272},
        {"StaticText1", "Panel1", 28, 4, -1, -1},
        {"StaticText7", "Panel1", 364, 4, -1, -1},
        {"StaticText10", "Panel1", 731, 4, -1, -1},
        {"SpeedButtonAA", "Panel1", 408, 107, 24, 17},
        {"SpeedButtonBB", "Panel1", 440, 119, 24, 17},
        {"SpeedButtonCC", "Panel1", 472, 131, 24, 17},
        {"EditRed", "Panel1", 520, 69, 44, 21},
        {"EditYel", "Panel1", 612, 69, 44, 21},
        {"EditE1", "Panel1", 14, 86, 44, 21},
        {"EditE7", "Panel1", 350, 86, 44, 21},
        {"EditAR", "Panel1", 672, 88, 44, 21},
        {"EditBL", "Panel1", 720, 57, 44, 21},
        {"EditCR", "Panel1", 768, 88, 44, 21},
        {"Image38", "Panel1", 412, 88, 16, 16},
        {"Image40", "Panel1", 476, 88, 16, 16},
        {"ComboBox4", "GroupBox4", 8, 24, 44, 21},
        {"ListBox1", "GroupBox4", 8, 72, 88, 169},
        {"Label18", "GroupBox4", 8, 56, -1, -1},
        {"ComboBox14", "GroupBoxMM", 4, 16, 44, 21},
        {"ListBox2", "GroupBoxMM", 4, 64, 88, 96},
        {"Edit1", "GroupBoxEXX", 12, 24, 54, 21},
        {"Edit4", "GroupBoxEXX", 76, 0, 54, 21},
        {"Image14", "GroupBoxEXX", 6, 56, 200, 40},
        {"Image15", "GroupBoxEXX", 6, 56, 100, 40},
        {"CheckBoxAkt3", "GroupBoxEXX", 72, 100, -1, 17},
        {"SpeedButton4", "GroupBoxEXX", 100, 124, 24, 24},
        {"Edit11", "GroupBoxEXX", 40, 156, 24, 21},
        {"Bevel2", "GroupBoxEXX", 4, 183, 204, 2},
        {"CheckBoxPhase2", "GroupBoxEXX", 42, 194, 18, 17},
        {"CheckBoxAusStb4", "GroupBoxEXX", 102, 214, 18, 17},
        {"CheckBoxAusAus1", "GroupBoxEXX", 12, 234, 18, 17},
        {"Image16", "GroupBoxEXX", 128, 192, 84, 20},
        {"Label23", "GroupBoxEXX", 128, 236, -1, -1},
        {"ComboBox10", "GroupBox3", 4, 160, 120, 21},
        {"ComboBox13", "GroupBox1", 8, 160, 120, 21},
        {"CheckBox2", "GroupBox1", 8, 224, -1, 17},
        {"Bevel1", "GroupBox1", 8, 195, 121, 2},
        {"ColorBox1", "GroupBox2", 116, 15, 100, 22},
        {"ComboBox8", "GroupBox2", 224, 15, 100, 21},
        {"ComboBox3", "GroupBox5", 9, 15, 120, 21},
        {"CheckBox1", "GroupBox5", 72, -4, -1, 17},
        {"Image35", "Panel1", 678, 348, 21, 15},
        {"Image37", "Panel1", 774, 348, 21, 15},
        {"Image12", "Panel1", 672, 380, 128, 32},
        {"Image11", "Panel1", 672, 412, 128, 32},
        {"CheckBox5", "Panel1", 672, 452, 124, 17},
        {"SpeedButton5", "Panel1", 528, 464, 30, 30},
        {"SpeedButton6", "Panel1", 571, 464, 30, 30},
        {"SpeedButton7", "Panel1", 610, 464, 30, 30},
        {"Image41", "Panel1", 341, 140, 24, 24},
        {"ComboBoxH1", "Panel1", 688, 478, 89, 24},
    };
    // Placed keeps only a const char*, so the zone names must live in this vector for the whole
    // loop. All of them are pushed before any c_str() is taken, so no reallocation can leave a
    // pointer dangling.
    std::vector<std::string> zoneNames;
    for (int n = 1; n <= 7; ++n)
        for (int z = 0; z < 3; ++z)
            zoneNames.push_back(zoneButtonName(n, z));
    // i runs over inputs, then zones, in 21 steps, and left = 12 + 56·(input-1) + 16·zone. i = 4
    // (input 2, zone B) gives 12 + 56 + 16 = 84.
    for (int i = 0; i < 21; ++i)
        table.push_back(
            {zoneNames[i].c_str(), "Panel1", 12 + 56 * (i / 3) + 16 * (i % 3), 28, 17, 24});

    // SCOPED_TRACE names the failing row. An ASSERT ends the whole test, so rows after a missing
    // control or parent are not checked.
    for (const Placed& p : table) {
        SCOPED_TRACE(p.name);
        const plat::TControl* c = box->FindComponent(p.name);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->Parent(), nullptr);
        EXPECT_EQ(c->Parent()->Name(), p.parent);
        EXPECT_EQ(c->Left(), p.left);
        EXPECT_EQ(c->Top(), p.top);
        // A width or height of -1 (content-sized) skips that check.
        if (p.width >= 0) {
            EXPECT_EQ(c->Width(), p.width);
        }
        if (p.height >= 0) {
            EXPECT_EQ(c->Height(), p.height);
        }
    }
}

TEST_F(YelkBoxLayout, ButtonGroupsAndStartStates) {
    for (int n = 1; n <= 7; ++n)
        for (int z = 0; z < 3; ++z) {
            // ZoneButton takes zone first and input second, the reverse of zoneButtonName. The
            // name check ties the two orders together.
            const plat::TSpeedButton* b = box->ZoneButton(z, n);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Name(), zoneButtonName(n, z));
            // Group indices are 1 to 3 for the bridges, 4 to 6 for zones A to C, and 7 to 10 for
            // the on/off buttons. AllowAllUp lets a group have no button down.
            EXPECT_EQ(b->GroupIndex(), 4 + z) << b->Name();
            EXPECT_TRUE(b->AllowAllUp()) << b->Name();
        }
    const plat::TSpeedButton* bridges[] = {box->SpeedButtonAA, box->SpeedButtonBB,
                                           box->SpeedButtonCC};
    const plat::TSpeedButton* onOff[] = {box->SpeedButton1, box->SpeedButton2, box->SpeedButton3,
                                         box->SpeedButton4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bridges[i]->GroupIndex(), 1 + i);
        EXPECT_TRUE(bridges[i]->AllowAllUp());
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(onOff[i]->GroupIndex(), 7 + i);
        EXPECT_TRUE(onOff[i]->AllowAllUp());
        EXPECT_FALSE(onOff[i]->Enabled());
    }

    // Hidden service controls and the one picture of each pair that the form shows.
    EXPECT_FALSE(box->CheckBox1->Visible());
    EXPECT_FALSE(box->ComboBoxH1->Visible());
    EXPECT_EQ(box->ComboBoxH1->ItemIndex(), 0);
    // At start the first picture of each pair is the one shown: 10 rather than 11, and 13 rather
    // than 12.
    EXPECT_TRUE(box->Image10->Visible() && box->Image13->Visible());
    EXPECT_FALSE(box->Image11->Visible() || box->Image12->Visible());
    EXPECT_TRUE(box->CheckBox5->Checked());
    // The memory list starts with one row.
    EXPECT_EQ(box->ListBox2->Count(), 1);

    // Fields start with their neutral texts; the summaries cannot be focused.
    for (const char* name : {"EditE1", "EditE4", "EditAL", "EditCR", "EditRed", "EditGrn"})
        EXPECT_EQ(box->FindAs<plat::TEdit>(name)->Text(), "0dB") << name;
    // EditYel is disabled and EditE1 is read-only: summaries that cannot be focused.
    EXPECT_FALSE(box->EditYel->Enabled());
    EXPECT_TRUE(box->EditE1->ReadOnly());
    EXPECT_EQ(box->Edit13->Text(), "0s");
    EXPECT_FALSE(box->Edit13->Enabled());
    EXPECT_EQ(box->Edit2->MaxLength(), 15);
}

// Each name must be found; the lookup does not check the control's type.
TEST_F(YelkBoxLayout, EveryNamedControlIsFound) {
    std::vector<std::string> names{
        "Panel1",        "GroupBox1",  "GroupBox2",   "GroupBox3",     "GroupBox4",
        "GroupBox5",     "GroupBoxMM", "GroupBoxEXX", "SpeedButtonAA", "SpeedButtonBB",
        "SpeedButtonCC", "EditRed",    "EditGrn",     "EditYel",       "EditAL",
        "EditAR",        "EditBL",     "EditBR",      "EditCL",        "EditCR",
        "ComboBox4",     "ListBox1",   "ListBox2",    "ComboBox14",    "ColorBox1",
        "ComboBoxH1",    "Bevel1",     "Bevel2",      "CheckBox1",     "CheckBox2",
        "CheckBox3",     "CheckBox4",  "CheckBox5",   "SpeedButton5",  "SpeedButton6",
        "SpeedButton7"};
    // Appends stem + i for every i from first to last inclusive, so numbered("Image", 34, 41) adds
    // eight names. Numbers in the gaps, such as Image17 to 33 and Edit5 to 9, are not checked.
    auto numbered = [&](const std::string& stem, int first, int last) {
        for (int i = first; i <= last; ++i)
            names.push_back(stem + std::to_string(i));
    };
    numbered("Shape", 1, 132);
    numbered("StaticText", 1, 10);
    numbered("EditE", 1, 7);
    numbered("Image", 1, 16);
    numbered("Image", 34, 41);
    numbered("Label", 1, 24);
    numbered("ComboBox", 1, 10);
    numbered("ComboBox", 12, 14);
    numbered("Edit", 1, 4);
    numbered("Edit", 10, 13);
    numbered("SpeedButton", 1, 4);
    numbered("CheckBoxAkt", 1, 4);
    numbered("CheckBoxPhase", 1, 4);
    numbered("CheckBoxAusStb", 1, 4);
    numbered("CheckBoxAusAus", 1, 4);
    for (int n = 1; n <= 7; ++n)
        for (int z = 0; z < 3; ++z)
            names.push_back(zoneButtonName(n, z));
    for (const std::string& name : names)
        EXPECT_NE(box->FindComponent(name), nullptr) << name;
    // Letter case does not matter.
    EXPECT_EQ(box->FindComponent("checkboxakt1"), box->CheckBoxAkt1);
}

// A group box has a window of its own: every control in it must lie inside it (it is cut off at
// the box's edge), and no other control of the same parent may be drawn where the box is (it
// would lie below the box). Checked for all six windows, hidden controls included.
struct Rect {
    // right and bottom are exclusive: left + width and top + height.
    int left, top, right, bottom;
};

// In the coordinates of the control's parent.
Rect rectOf(const plat::TControl& c) {
    return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
}

// A half-open test: boxes that only touch, with a.right == b.left, do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every form from CreateWindows is walked depth first with an explicit stack. Each windowed
// control is pushed, so group boxes nested in other controls, like GroupBoxEXX in GroupBox4, are
// checked in their own parent.
TEST(GroupBoxLayout, ControlsLieInsideTheirGroupBoxAndOthersStayOut) {
    auto windows = CreateWindows();
    int boxes = 0;
    for (plat::TForm* form : windows->CreationOrder()) {
        std::vector<plat::TWinControl*> parents{form};
        while (!parents.empty()) {
            plat::TWinControl* parent = parents.back();
            parents.pop_back();
            // Windowed children are pushed before this parent's boxes are checked. Each parent is
            // still visited exactly once, so the order does not change the outcome.
            for (plat::TControl* c : parent->Children())
                if (auto* w = dynamic_cast<plat::TWinControl*>(c)) parents.push_back(w);
            for (plat::TControl* c : parent->Children()) {
                auto* box = dynamic_cast<plat::TGroupBox*>(c);
                if (!box) continue;
                ++boxes;
                const Rect outer = rectOf(*box);
                for (plat::TControl* inner : box->Children()) {
                    const Rect r = rectOf(*inner);
                    // Children are placed relative to the box's client area; adding the client
                    // offset moves them into box coordinates, so they can be compared with its
                    // width and height. CheckBox1 at top -4 in GroupBox5 passes only if
                    // ClientOffsetY is at least 4.
                    const int x = box->ClientOffsetX(), y = box->ClientOffsetY();
                    EXPECT_TRUE(r.left + x >= 0 && r.top + y >= 0 &&
                                r.right + x <= outer.right - outer.left &&
                                r.bottom + y <= outer.bottom - outer.top)
                        << form->Name() << ": " << inner->Name() << " sticks out of "
                        << box->Name();
                }
                for (plat::TControl* other : parent->Children()) {
                    // A picture-less image is an invisible spot for the mouse: it may lie over a
                    // box, above which its input window stays.
                    auto* image = dynamic_cast<plat::TImage*>(other);
                    // The box itself, and images without a picture, are the only controls allowed
                    // over the box.
                    if (other == box || (image && !image->Picture())) continue;
                    EXPECT_FALSE(overlap(rectOf(*other), outer))
                        << form->Name() << ": " << other->Name() << " reaches into " << box->Name();
                }
            }
        }
    }
    // A lower bound, so a walk that reaches few boxes or none fails instead of passing with
    // nothing checked.
    EXPECT_GE(boxes, 9);
}

} // namespace

namespace yelk::test {
namespace {

// Builds a tree path for the row index, asks the tree view behind the list for that row's
// background rectangle, and frees the path. The result is the row's height in pixels.
int rowHeight(plat::TListBox& list, int row) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    GdkRectangle area;
    gtk_tree_view_get_background_area(treeOf(list), path, nullptr, &area);
    gtk_tree_path_free(path);
    return area.height;
}

TEST_F(Editor, TenChannelsFitTheListAndRowsAreCompact) {
    Start();
    // The GTK widget is set directly, as a user's pick would set it. settle() lets the change
    // handler rebuild the channel list.
    gtk_combo_box_set_active(GTK_COMBO_BOX(YelkBox->ComboBox4->Widget()), 8); // "10"
    settle();
    ASSERT_EQ(YelkBox->ListBox1->Count(), 10);
    GtkScrolledWindow* scroll = GTK_SCROLLED_WINDOW(YelkBox->ListBox1->Widget());
    // All ten rows must fit without a vertical scrollbar.
    EXPECT_FALSE(gtk_widget_get_visible(gtk_scrolled_window_get_vscrollbar(scroll)));
    EXPECT_EQ(rowHeight(*YelkBox->ListBox2, 0), 13);
    // Without a height of its own a row is one line of the 11-pixel font, nothing around it.
    EXPECT_GE(rowHeight(*YelkBox->ListBox1, 0), 13);
    EXPECT_LE(rowHeight(*YelkBox->ListBox1, 0), 14);
    // The last row lies wholly inside the list's 169 pixels.
    GtkTreePath* last = gtk_tree_path_new_from_indices(9, -1);
    GdkRectangle area;
    gtk_tree_view_get_background_area(treeOf(*YelkBox->ListBox1), last, nullptr, &area);
    gtk_tree_path_free(last);
    // 169 is ListBox1's height in the layout table, and 4 px are kept for its frame. Ten rows of
    // 13 to 14 px end at 130 to 140, below the 165 limit.
    EXPECT_LE(area.y + area.height, 169 - 4);
    saveShot(*YelkBox, "ten-channels");
}

} // namespace
} // namespace yelk::test
