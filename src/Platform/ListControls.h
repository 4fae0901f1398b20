#pragma once
// Controls that hold a list of items: the editable drop-down, the colour box and the list box.
// Events raised by user actions run through Application::dispatch; changes made by code raise
// nothing.

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "Platform/ControlBase.h"
#include "Platform/GObjectRef.h"

namespace plat {

// Editable drop-down (text field + list). OnChange runs only for the user's pick of an item, also
// of the item already selected; nothing that code does raises it. Typed text is taken when the
// field loses the focus or Enter is pressed: a text equal to an item picks that item (the
// selected one when its text matches, else the first), any other text gives way to the selected
// item's. A mouse click anywhere outside the box takes it too, before the click acts, also where
// the click moves no focus. Until then the box keeps its selection.
class TComboBox : public TControl {
  public:
    explicit TComboBox(TWinControl* parent);
    const char* ClassName() const override { return "TComboBox"; }
    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // The text of item i; throws EListError for a missing item.
    const std::string& Item(int i) const;
    void AddItem(const std::string& item);
    void setItems(const std::vector<std::string>& items);
    // Removes all items and the text.
    void Clear();
    // -1 when no item is selected.
    int ItemIndex() const { return itemIndex_; }
    // -1 clears the selection and the text; below -1 or not below Count() changes nothing.
    void setItemIndex(int index);
    std::string Text() const;
    // Sets the text; selects the item with exactly that text, else none.
    void setText(const std::string& text);
    // Offers the items of `source` through the same list instead of a copy of it. This box loses
    // its selection. Whichever of the two later changes its items takes a list of its own first.
    void ShareItems(TComboBox& source);
    // Rows the open list shows at most.
    int DropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int rows) { dropDownCount_ = rows; }
    void SetFocus() override;
    TNotifyEvent OnChange;
    ~TComboBox() override;

  private:
    void applyStyle() override;
    void buildWidget() override;
    // The box with typed text not yet taken, if any.
    static TComboBox* typing_;
    // The text field's text, kept here until the widget is built.
    void showText(const std::string& text);
    void showArrow();
    static void comboChangedThunk(GtkComboBox*, gpointer);
    static void entryChangedThunk(GtkEditable*, gpointer);
    static gboolean focusOutThunk(GtkWidget*, GdkEventFocus*, gpointer);
    static gboolean arrowPressThunk(GtkWidget*, GdkEventButton*, gpointer);
    static void activateThunk(GtkEntry*, gpointer);
    static void popupShownThunk(GObject*, GParamSpec*, gpointer);
    static void rowPickedThunk(GtkMenuItem*, gpointer);
    // Takes the typed text: a pick of the item it names, or back to the selected item's text.
    void takeTypedText();
    // Sees every mouse press of the program before its widget does (from the first typing on).
    static void watchClicks();
    // Takes the typed text for a press on `clicked`, unless that lies in this box or a pop-up.
    void takeTypedTextBefore(GtkWidget* clicked);
    // The user's pick of item `index`.
    void picked(int index);
    // An open list longer than DropDownCount() rows scrolls; true when it was cut.
    bool fitList();
    static GtkListStore* newStore(const std::vector<std::string>& items);
    // The list that holds the box's rows, in the widget or still waiting for it.
    GtkListStore* rows() const;
    // Gives a box whose list is shared a list of its own, with its rows or empty.
    void ownItems(bool keepRows);
    // The list into the widget, with the selection made meanwhile.
    void handOver();
    // The widget's rows only mirror Items().
    void completeWidget() const override { const_cast<TComboBox*>(this)->handOver(); }
    static gboolean reachedThunk(GtkWidget*, GdkEvent*, gpointer);
    static void popupThunk(GtkComboBox*, gpointer);
    // Shows item `index` (-1: none) in the text field while the list waits to be handed over.
    void showPending(int index);
    // The box's list until the user can first reach it: every box, and many boxes sharing one
    // long list, stays cheap until then. The widget holds an empty list meanwhile.
    GObjectRef<GtkTreeModel> pendingModel_;
    GtkWidget* combo_ = nullptr;
    GtkWidget* entry_ = nullptr;
    std::string text_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
    bool sharedItems_ = false;
    // The user typed since the last pick or code change.
    bool typed_ = false;
    // A pick reported since the list was last opened.
    bool pickedInList_ = false;
};

// A fixed list (no text field) whose rows show a colour swatch beside the name. OnChange only for
// the user's pick, also of the row already selected.
class TColorBox : public TControl {
  public:
    explicit TColorBox(TWinControl* parent);
    const char* ClassName() const override { return "TColorBox"; }
    int Count() const { return static_cast<int>(names_.size()); }
    const std::string& Item(int i) const;
    void AddItem(const std::string& name, TColor color);
    void Clear();
    int ItemIndex() const { return itemIndex_; }
    // Same -1 rules as TComboBox.
    void setItemIndex(int index);
    // The colour of the selected row (clBlack when none).
    TColor Selected() const;
    TNotifyEvent OnChange;

  private:
    void applyStyle() override;
    static void changedThunk(GtkComboBox*, gpointer);
    static void popupShownThunk(GObject*, GParamSpec*, gpointer);
    static void rowPickedThunk(GtkMenuItem*, gpointer);
    void setRow(GtkListStore* store, GtkTreeIter* it, int i) const;
    // The selected row (if any) in the list the box shows while its rows wait.
    void showSelected();
    // All rows into the widget, with the selection.
    void handOver();
    // The widget's rows only mirror the items.
    void completeWidget() const override { const_cast<TColorBox*>(this)->handOver(); }
    static gboolean reachedThunk(GtkWidget*, GdkEvent*, gpointer);
    static void popupThunk(GtkComboBox*, gpointer);
    GtkWidget* combo_ = nullptr;
    GtkCellRenderer* text_ = nullptr; // owned by combo_
    GObjectRef<GtkListStore> store_;
    // What the widget shows until the user can first reach the list; null from then on.
    GObjectRef<GtkListStore> selectedOnly_;
    std::vector<std::string> names_;
    std::vector<TColor> colors_;
    int itemIndex_ = -1;
    // A pick reported since the list was last opened.
    bool pickedInList_ = false;
};

// A list with at most one selected row. OnClick runs when the user selects a row (mouse or
// keyboard), never for code changes; OnDblClick on a double click (after the row is selected).
class TListBox : public TControl {
  public:
    explicit TListBox(TWinControl* parent);
    const char* ClassName() const override { return "TListBox"; }
    int Count() const { return static_cast<int>(items_.size()); }
    // The text of row i; throws EListError for a row that does not exist.
    const std::string& Item(int i) const;
    void setItem(int i, const std::string& text);
    void AddItem(const std::string& text);
    void Delete(int i);
    void Clear();
    int ItemIndex() const { return itemIndex_; }
    // -1 selects none; other values outside the rows change nothing.
    void setItemIndex(int index);
    // Row height in pixels (0: the theme's).
    void setItemHeight(int height);
    void SetFocus() override;

  private:
    void applyStyle() override;
    void onClickFromWidget() override {}
    void onDblClickFromWidget() override {}
    static void selectionChangedThunk(GtkTreeSelection*, gpointer);
    static gboolean pressThunk(GtkWidget*, GdkEventButton*, gpointer);
    static gboolean releaseThunk(GtkWidget*, GdkEventButton*, gpointer);
    void syncSelection();
    GtkWidget* view_ = nullptr;
    GtkListStore* store_ = nullptr; // owned by view_
    GtkCellRenderer* renderer_ = nullptr;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_ = 0;
    bool doubleClicked_ = false;
};

} // namespace plat
