// Combo boxes that offer one list through the same model: what a hidden box shows, the hand-over
// when it is first shown, and each box keeping its own items once either changes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"

using namespace plat;

namespace {

// Each test gets a new form with two combo boxes; the second takes the first's three items through
// ShareItems while the form is still hidden. The second's OnChange records its ItemIndex in
// `picked`, so the tests can tell a user's pick from a change made by code.
class SharedListTest : public ::testing::Test {
  protected:
    SharedListTest() {
        form = std::make_unique<TForm>("Shared", 300, 100);
        first = &form->add<TComboBox>(*form, "ComboBox1", 8, 8, 120, 21);
        second = &form->add<TComboBox>(*form, "ComboBox2", 140, 8, 120, 21);
        for (const char* s : {"00 TV 1", "01 TV 2", "02 Video"})
            first->AddItem(s);
        // Shared before the form is shown, so the second box is hidden when it takes the list; the
        // first test checks what it shows then and at the hand-over.
        second->ShareItems(*first);
        // Reads ItemIndex inside the handler, so each entry is the index at the moment of the
        // change.
        second->OnChange = [this](TObject*) { picked.push_back(second->ItemIndex()); };
    }
    // Counts the rows of the GTK model behind the widget, not Count(), so a test can compare what
    // the widget holds with what the box reports.
    int rowsInWidget(TComboBox& box) {
        GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(box.Widget()));
        return gtk_tree_model_iter_n_children(model, nullptr);
    }
    std::unique_ptr<TForm> form;
    TComboBox* first;
    TComboBox* second;
    std::vector<int> picked;
};

TEST_F(SharedListTest, HiddenBoxShowsItsSelectionAndTakesTheListWhenShown) {
    EXPECT_EQ(second->Items(), first->Items());
    second->setItemIndex(2);
    EXPECT_EQ(second->Text(), "02 Video");
    // Index -1 means no selection, and the text goes empty with it.
    second->setItemIndex(-1);
    EXPECT_EQ(second->Text(), "");
    // Setting text that matches an item selects it: "01 TV 2" is the second item, index 1.
    second->setText("01 TV 2");
    EXPECT_EQ(second->ItemIndex(), 1);
    // None of the changes above came from the user, so OnChange has not fired.
    EXPECT_TRUE(picked.empty());

    form->Show();
    test::pump();
    // Once shown, both widgets hold the very same GTK model object: a pointer comparison, not a
    // comparison of rows.
    EXPECT_EQ(gtk_combo_box_get_model(GTK_COMBO_BOX(second->Widget())),
              gtk_combo_box_get_model(GTK_COMBO_BOX(first->Widget())));
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(second->Widget())), 1);
    EXPECT_EQ(second->Text(), "01 TV 2");
    EXPECT_TRUE(picked.empty()) << "handing the list over is no pick";

    // Setting the widget's active row directly acts as a user's pick and fires OnChange with 2.
    gtk_combo_box_set_active(GTK_COMBO_BOX(second->Widget()), 2);
    EXPECT_EQ(picked, std::vector<int>{2});
    // The model is shared but the selection is not: the first box stays at -1.
    EXPECT_EQ(first->ItemIndex(), -1);
}

TEST_F(SharedListTest, ChangingItemsUnshares) {
    form->Show();
    test::pump();
    second->setItemIndex(1);
    // Adding to the first box after the hand-over gives it its own list: it has 4 rows, and the
    // second keeps 3 and its selected text.
    first->AddItem("03 Video 2");
    EXPECT_EQ(first->Count(), 4);
    EXPECT_EQ(rowsInWidget(*first), 4);
    EXPECT_EQ(second->Count(), 3);
    EXPECT_EQ(rowsInWidget(*second), 3);
    EXPECT_EQ(second->Text(), "01 TV 2");

    second->AddItem("extra");
    EXPECT_EQ(rowsInWidget(*second), 4);
    // Adding to the second box's own list leaves its selection at index 1, in the box and in the
    // widget alike.
    EXPECT_EQ(second->ItemIndex(), 1);
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(second->Widget())), 1);

    second->ShareItems(*first);
    // Clearing the first after sharing again unshares as well: the second keeps the four items it
    // took.
    first->Clear();
    EXPECT_EQ(rowsInWidget(*first), 0);
    EXPECT_EQ(second->Count(), 4);
    EXPECT_EQ(rowsInWidget(*second), 4);
}

} // namespace
