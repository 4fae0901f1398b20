// List boxes: no click for code changes, the -1 rules, one selected row, the double click, and
// the error for a missing row.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlFixture.h"

using namespace plat;
using test::ControlTest;

namespace {

// Fixture that puts a three-row list box on the panel and adds an OnClick handler that counts
// clicks and notes the index at each one.
class ListTest : public ControlTest {
  protected:
    ListTest() {
        list = &form->add<TListBox>(*panel, "ListBox1", 8, 8, 88, 169);
        for (const char* s : {"0 Nix", "1 Tuner", "2 CD"})
            list->AddItem(s);
        // Recording ItemIndex inside the handler lets a test check that the new row is already the
        // index when OnClick runs.
        list->OnClick = [this](TObject*) {
            ++events;
            indexSeen = list->ItemIndex();
        };
    }
    // The list box's widget is a bin whose child is the tree view, so selection state is read from
    // that view's GtkTreeSelection.
    GtkWidget* view() { return gtk_bin_get_child(GTK_BIN(list->Widget())); }
    GtkTreeSelection* selection() { return gtk_tree_view_get_selection(GTK_TREE_VIEW(view())); }
    int selectedRows() { return gtk_tree_selection_count_selected_rows(selection()); }
    TListBox* list;
    // -5 is never a value ItemIndex gives here (a row or -1), so it shows that no click has
    // arrived.
    int indexSeen = -5;
};

// Every change made by code (selecting, deleting, adding, renaming, clearing, showing and
// focusing) must leave the click count at zero.
TEST_F(ListTest, CodeChangesRaiseNoClick) {
    list->setItemIndex(2);
    list->Delete(2);
    // Deleting the selected row 2 leaves nothing selected, so the index drops to -1.
    EXPECT_EQ(list->ItemIndex(), -1);
    list->AddItem("3 DVD");
    list->setItemIndex(1);
    list->setItem(1, "renamed");
    list->Clear();
    for (const char* s : {"a", "b"})
        list->AddItem(s);
    list->setItemIndex(0);
    showForm();
    list->SetFocus();
    test::pump();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->Item(1), "b");
}

// The cases run in order and each starts from the index left by the one before. For example, after
// {1, 1}, setting 3 (one past the last of three rows) or -2 keeps 1, while -1 clears the
// selection. The view must show exactly one selected row for an index of 0 or more, and none for
// -1.
TEST_F(ListTest, ItemIndexRules) {
    struct Case {
        int set, index;
    } cases[] = {{1, 1}, {3, 1}, {-2, 1}, {-1, -1}, {2, 2}};
    for (const Case& c : cases) {
        list->setItemIndex(c.set);
        EXPECT_EQ(list->ItemIndex(), c.index) << c.set;
        EXPECT_EQ(selectedRows(), c.index >= 0 ? 1 : 0);
    }
}

TEST_F(ListTest, UserSelectionByMouseAndKeyboardRaisesClickWithOneRowSelected) {
    showForm();
    // Selecting the path on the tree selection stands in for a mouse pick and must raise exactly
    // one click, with index 1 already set.
    gtk_tree_selection_select_path(selection(), gtk_tree_path_new_from_indices(1, -1));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(indexSeen, 1);
    EXPECT_EQ(selectedRows(), 1);

    // Keyboard: Down moves the selection to the next row.
    list->SetFocus();
    test::pump();
    // Down from row 1 moves to row 2 and raises the second click.
    test::sendKey(view(), GDK_Down);
    test::pump();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(selectedRows(), 1);
}

// The log must show the click for row 1 before the double click, and both handlers must see index
// 1.
TEST_F(ListTest, DoubleClickSelectsFirstThenRaisesDoubleClick) {
    showForm();
    std::vector<std::string> log;
    list->OnClick = [&](TObject*) { log.push_back("click " + std::to_string(list->ItemIndex())); };
    list->OnDblClick = [&](TObject*) { log.push_back("dbl " + std::to_string(list->ItemIndex())); };
    GdkRectangle cell;
    GtkTreePath* path = gtk_tree_path_new_from_indices(1, -1);
    // The cell area is in bin-window coordinates, so clicking that window at x 10 and the middle
    // of the cell's height lands on row 1.
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(view()), path, nullptr, &cell);
    gtk_tree_path_free(path);
    test::click(view(), gtk_tree_view_get_bin_window(GTK_TREE_VIEW(view())), 10,
                cell.y + cell.height / 2.0, true);
    test::pump();
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "dbl 1"}));
}

// -1, 3 (one past the last row) and 100 all lie outside the three rows. Writing past the end also
// throws, and row 0 keeps its text.
TEST_F(ListTest, ReadingAMissingRowThrows) {
    for (int i : {-1, 3, 100})
        EXPECT_THROW(list->Item(i), EListError) << i;
    EXPECT_THROW(list->setItem(3, "x"), EListError);
    EXPECT_EQ(list->Item(0), "0 Nix");
}

} // namespace
