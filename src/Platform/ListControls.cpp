#include "Platform/ListControls.h"

#include "Platform/Application.h"

namespace plat {

namespace {

// A cell renderer draws with a font of its own, not with its widget's style.
void setCellFont(gpointer cell, const TFont& font) {
    g_object_set(cell, "font", font.pangoDescription().c_str(), nullptr);
}

[[noreturn]] void listIndexError(int i) {
    throw EListError("List index (" + std::to_string(i) + ") out of bounds");
}

GObjectRef<GdkPixbuf> swatch(TColor color) {
    const TColor c = ColorToRGB(color);
    auto p = GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 12));
    gdk_pixbuf_fill(p.get(), 0x000000FFu);
    auto inner = GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new_subpixbuf(p.get(), 1, 1, 14, 10));
    gdk_pixbuf_fill(inner.get(), (RedOf(c) << 24) | (GreenOf(c) << 16) | (BlueOf(c) << 8) | 0xFF);
    return p;
}

// The theme puts a separator and a focus line around every row of a list and makes each row at
// least as high as a tree's expander (9 + 4 here), which makes rows of an 11-pixel font 18 pixels
// high where a list box's rows are 13 high. The lists are flat, so no expander shows.
const char* compactListName() {
    static const bool parsed = [] {
        gtk_rc_parse_string("style \"plat-compact-list\" {\n"
                            "  GtkTreeView::vertical-separator = 0\n"
                            "  GtkWidget::focus-line-width = 0\n"
                            "  GtkTreeView::expander-size = 9\n"
                            "}\n"
                            "widget \"*.PlatCompactList.*\" style \"plat-compact-list\"\n");
        return true;
    }();
    (void)parsed;
    return "PlatCompactList";
}

// The arrow button of a combo box.
GtkWidget* arrowButton(GtkWidget* combo) {
    GtkWidget* button = nullptr;
    gtk_container_forall(
        GTK_CONTAINER(combo),
        [](GtkWidget* w, gpointer button) {
            if (GTK_IS_BUTTON(w)) *static_cast<GtkWidget**>(button) = w;
        },
        &button);
    return button;
}

struct Signal {
    GtkWidget* widget;
    const char* name;
};

// The events by which the user first reaches the list of a combo box whose keyboard focus goes
// to `field`. Before any of them the user cannot tell whether GTK has the rows.
std::vector<Signal> firstReach(GtkWidget* combo, GtkWidget* field) {
    std::vector<Signal> signals = {{combo, "scroll-event"}};
    GtkWidget* button = arrowButton(combo);
    for (GtkWidget* w : {field, button == field ? nullptr : button})
        if (w)
            for (const char* name :
                 {"enter-notify-event", "focus-in-event", "key-press-event", "button-press-event"})
                signals.push_back({w, name});
    return signals;
}

// GTK dims the arrow of a box whose list is empty: a box whose rows wait shows the arrow as its
// items have it.
void keepArrow(GtkWidget* combo, bool rowsWait) {
    gtk_combo_box_set_button_sensitivity(GTK_COMBO_BOX(combo),
                                         rowsWait ? GTK_SENSITIVITY_ON : GTK_SENSITIVITY_AUTO);
}

// The open list of a combo box (a menu attached to it), or null.
GtkWidget* openList(GtkWidget* combo) {
    GList* menus = gtk_menu_get_for_attach_widget(combo);
    return menus ? GTK_WIDGET(menus->data) : nullptr;
}

const char* const highlightedRow = "plat-highlighted-row";

// Highlights the row remembered on the open list `menu`; as a handler of the list's new size, only
// once.
void highlightRow(GtkWidget* menu, GtkAllocation* resized, gpointer) {
    if (resized)
        g_signal_handlers_disconnect_by_func(menu, reinterpret_cast<gpointer>(highlightRow),
                                             nullptr);
    const int row = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(menu), highlightedRow)) - 1;
    GList* rows = gtk_container_get_children(GTK_CONTAINER(menu));
    if (auto* item = static_cast<GtkWidget*>(g_list_nth_data(rows, static_cast<guint>(row)))) {
        // Selecting the row that is selected already would not scroll.
        gtk_menu_shell_deselect(GTK_MENU_SHELL(menu));
        gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), item);
    }
    g_list_free(rows);
}

// The list of `combo` has just opened, `cut` to fewer rows than it has or not. GTK reports no
// change when the user picks the row that is already active, so every row of the list also
// reports its activation to `rowPicked`. The row `selected` is highlighted and scrolled into
// view, as the keyboard expects it.
void listOpened(GtkWidget* combo, int selected, bool cut, GCallback rowPicked, gpointer data) {
    GtkWidget* menu = openList(combo);
    if (!menu) return;
    GList* rows = gtk_container_get_children(GTK_CONTAINER(menu));
    static const char* const watched = "plat-row-watched";
    for (GList* r = rows; r; r = r->next)
        if (GTK_IS_MENU_ITEM(r->data) && !g_object_get_data(G_OBJECT(r->data), watched)) {
            // After GTK's own handler, which makes the row active. The rows go with the box.
            g_signal_connect(r->data, "activate", rowPicked, data);
            g_object_set_data(G_OBJECT(r->data), watched, GINT_TO_POINTER(1));
        }
    g_list_free(rows);
    g_signal_handlers_disconnect_by_func(menu, reinterpret_cast<gpointer>(highlightRow), nullptr);
    if (selected < 0) return;
    g_object_set_data(G_OBJECT(menu), highlightedRow, GINT_TO_POINTER(selected + 1));
    highlightRow(menu, nullptr, nullptr);
    // A cut list scrolls the row into view only once its window has the shorter size.
    if (cut) g_signal_connect_after(menu, "size-allocate", G_CALLBACK(highlightRow), nullptr);
}

} // namespace

// ---- TComboBox ----

TComboBox::TComboBox(TWinControl* parent) : TControl(parent) {
    // GTK builds and measures a menu row for each row of its list as soon as it has the row; the
    // rows wait here until the user can first reach the list.
    pendingModel_ = GObjectRef<GtkTreeModel>::adopt(GTK_TREE_MODEL(newStore({})));
    buildWhenNeeded();
}

void TComboBox::buildWidget() {
    combo_ = gtk_combo_box_text_new_with_entry();
    entry_ = gtk_bin_get_child(GTK_BIN(combo_));
    keepPasswordChar(entry_);
    gtk_entry_set_text(GTK_ENTRY(entry_), text_.c_str());
    text_.clear();
    // One Tab stop per box, its text field; the keyboard opens the list with Alt+Down.
    if (GtkWidget* button = arrowButton(combo_)) gtk_widget_set_can_focus(button, FALSE);
    gtk_widget_add_events(entry_, GDK_ENTER_NOTIFY_MASK);
    styleTargets_ = {entry_, combo_};
    attach(combo_, entry_);
    connect(combo_, "changed", G_CALLBACK(comboChangedThunk), this);
    connect(entry_, "changed", G_CALLBACK(entryChangedThunk), this);
    connect(entry_, "focus-out-event", G_CALLBACK(focusOutThunk), this);
    connect(entry_, "activate", G_CALLBACK(activateThunk), this);
    connectAfter(combo_, "notify::popup-shown", G_CALLBACK(popupShownThunk), this);
    for (const Signal& s : firstReach(combo_, entry_))
        connectFirst(s.widget, s.name, G_CALLBACK(reachedThunk), this);
    // Code may open the list too.
    connectFirst(combo_, "popup", G_CALLBACK(popupThunk), this);
    if (GtkWidget* button = arrowButton(combo_))
        connectFirst(button, "button-press-event", G_CALLBACK(arrowPressThunk), this);
    showArrow();
}

void TComboBox::showArrow() {
    if (combo_) keepArrow(combo_, pendingModel_ && !items_.empty());
}

GtkListStore* TComboBox::newStore(const std::vector<std::string>& items) {
    GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
    for (const std::string& item : items) {
        GtkTreeIter it;
        gtk_list_store_append(store, &it);
        gtk_list_store_set(store, &it, 0, item.c_str(), -1);
    }
    return store;
}

GtkListStore* TComboBox::rows() const {
    return GTK_LIST_STORE(pendingModel_ ? pendingModel_.get()
                                        : gtk_combo_box_get_model(GTK_COMBO_BOX(combo_)));
}

const std::string& TComboBox::Item(int i) const {
    if (i < 0 || i >= Count()) listIndexError(i);
    return items_[static_cast<size_t>(i)];
}

void TComboBox::AddItem(const std::string& item) {
    CodeChange block(*this);
    ownItems(true);
    items_.push_back(item);
    GtkTreeIter it;
    gtk_list_store_append(rows(), &it);
    gtk_list_store_set(rows(), &it, 0, item.c_str(), -1);
    if (items_.size() == 1) showArrow();
}

void TComboBox::setItems(const std::vector<std::string>& items) {
    Clear();
    for (auto& i : items)
        AddItem(i);
}

void TComboBox::Clear() {
    CodeChange block(*this);
    ownItems(false);
    gtk_list_store_clear(rows());
    typed_ = false;
    showText("");
    items_.clear();
    itemIndex_ = -1;
    showArrow();
}

void TComboBox::setItemIndex(int index) {
    if (index < -1 || index >= Count()) return;
    CodeChange block(*this);
    typed_ = false;
    if (pendingModel_) return showPending(index);
    itemIndex_ = index;
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), index);
    if (index == -1) gtk_entry_set_text(GTK_ENTRY(entry_), "");
}

std::string TComboBox::Text() const {
    return entry_ ? gtk_entry_get_text(GTK_ENTRY(entry_)) : text_;
}

void TComboBox::showText(const std::string& text) {
    if (entry_)
        gtk_entry_set_text(GTK_ENTRY(entry_), text.c_str());
    else
        text_ = text;
}

void TComboBox::setText(const std::string& text) {
    CodeChange block(*this);
    int found = -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)] == text) {
            found = i;
            break;
        }
    typed_ = false;
    itemIndex_ = found;
    if (!pendingModel_) gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), found);
    showText(text);
}

void TComboBox::ShareItems(TComboBox& source) {
    if (&source == this) return;
    CodeChange block(*this);
    items_ = source.items_;
    GtkTreeModel* model = GTK_TREE_MODEL(source.rows());
    if (pendingModel_)
        pendingModel_ = GObjectRef<GtkTreeModel>::share(model);
    else
        gtk_combo_box_set_model(GTK_COMBO_BOX(combo_), model);
    itemIndex_ = -1;
    typed_ = false;
    if (!pendingModel_) gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), -1);
    showText("");
    sharedItems_ = source.sharedItems_ = true;
    showArrow();
}

void TComboBox::ownItems(bool keepRows) {
    if (!sharedItems_) return;
    sharedItems_ = false;
    auto store = GObjectRef<GtkTreeModel>::adopt(
        GTK_TREE_MODEL(newStore(keepRows ? items_ : std::vector<std::string>{})));
    if (pendingModel_) {
        pendingModel_ = std::move(store);
        return;
    }
    // A new model drops the selection, not the text.
    gtk_combo_box_set_model(GTK_COMBO_BOX(combo_), store.get());
    if (keepRows) gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), itemIndex_);
}

void TComboBox::showPending(int index) {
    itemIndex_ = index;
    showText(index < 0 ? std::string() : items_[static_cast<std::size_t>(index)]);
}

void TComboBox::handOver() {
    buildNow();
    if (!pendingModel_) return;
    CodeChange block(*this);
    const std::string text = Text();
    gtk_combo_box_set_model(GTK_COMBO_BOX(combo_), pendingModel_.get());
    pendingModel_ = {};
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), itemIndex_);
    if (itemIndex_ < 0) gtk_entry_set_text(GTK_ENTRY(entry_), text.c_str());
    showArrow();
}

gboolean TComboBox::reachedThunk(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<TComboBox*>(data)->handOver();
    return FALSE;
}

// Opening the list ends the typing, before the list is shown: it then opens at the item that
// the text names, and no change of the active row reaches a list that is already up.
void TComboBox::popupThunk(GtkComboBox*, gpointer data) {
    auto* self = static_cast<TComboBox*>(data);
    self->handOver();
    self->takeTypedText();
}

gboolean TComboBox::arrowPressThunk(GtkWidget*, GdkEventButton*, gpointer data) {
    static_cast<TComboBox*>(data)->takeTypedText();
    return FALSE;
}

void TComboBox::SetFocus() {
    // GTK selects the whole text of an entry that takes the focus, and the selection stays
    // marked after the focus has moved on; focus given by code leaves the text unmarked.
    TControl::SetFocus();
    gtk_editable_select_region(GTK_EDITABLE(entry_), -1, -1);
}

// The open list draws its rows with the combo box's own cell renderer, which would otherwise
// take the larger font of the menu.
void TComboBox::applyStyle() {
    TControl::applyStyle();
    if (!combo_) return;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo_));
    for (GList* c = cells; c; c = c->next)
        setCellFont(c->data, Font());
    g_list_free(cells);
}

void TComboBox::comboChangedThunk(GtkComboBox* c, gpointer data) {
    auto* self = static_cast<TComboBox*>(data);
    int active = gtk_combo_box_get_active(c);
    // -1 comes from typing, which waits until the field is left.
    if (active < 0) return;
    self->pickedInList_ = true;
    self->picked(active);
}

void TComboBox::picked(int index) {
    typed_ = false;
    itemIndex_ = index;
    raise(OnChange);
}

void TComboBox::entryChangedThunk(GtkEditable*, gpointer data) {
    auto* self = static_cast<TComboBox*>(data);
    // A picked item writes its text first; the combo's own handler reports the pick.
    if (gtk_combo_box_get_active(GTK_COMBO_BOX(self->combo_)) >= 0) return;
    self->typed_ = true;
    typing_ = self;
    watchClicks();
}

TComboBox* TComboBox::typing_ = nullptr;

TComboBox::~TComboBox() {
    if (typing_ == this) typing_ = nullptr;
}

// Most clicks move no focus (on a panel, a picture, a flag, a speed button), so the field typed
// into keeps it and would not take its text. Every mouse press of the program passes here
// before it reaches its widget: one outside the box being typed into takes the typed text
// first, as leaving the field does, so that whatever the click does acts on what the window
// shows. Presses in the box itself, or in a pop-up such as its own open list, do not.
void TComboBox::watchClicks() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    gdk_event_handler_set(
        [](GdkEvent* event, gpointer) {
            if (typing_ && (event->type == GDK_BUTTON_PRESS || event->type == GDK_2BUTTON_PRESS ||
                            event->type == GDK_3BUTTON_PRESS))
                typing_->takeTypedTextBefore(gtk_get_event_widget(event));
            gtk_main_do_event(event);
        },
        nullptr, nullptr);
}

void TComboBox::takeTypedTextBefore(GtkWidget* clicked) {
    if (clicked && combo_ && (clicked == combo_ || gtk_widget_is_ancestor(clicked, combo_)))
        return;
    GtkWidget* top = clicked ? gtk_widget_get_toplevel(clicked) : nullptr;
    if (top && GTK_IS_WINDOW(top) &&
        gtk_window_get_window_type(GTK_WINDOW(top)) == GTK_WINDOW_POPUP)
        return;
    Application::dispatch([this] { takeTypedText(); });
}

gboolean TComboBox::focusOutThunk(GtkWidget*, GdkEventFocus*, gpointer data) {
    static_cast<TComboBox*>(data)->takeTypedText();
    return FALSE;
}

void TComboBox::activateThunk(GtkEntry*, gpointer data) {
    static_cast<TComboBox*>(data)->takeTypedText();
}

// A stray key must not become a value: only a text that names an item is taken, and the box never
// goes on showing a text that its selection does not stand for.
void TComboBox::takeTypedText() {
    if (typing_ == this) typing_ = nullptr;
    if (!typed_ || !combo_) return;
    typed_ = false;
    const std::string text = Text();
    int found = -1;
    if (itemIndex_ >= 0 && Item(itemIndex_) == text)
        found = itemIndex_;
    else
        for (int i = 0; i < Count() && found < 0; ++i)
            if (items_[static_cast<std::size_t>(i)] == text) found = i;
    {
        CodeChange block(*this);
        handOver();
        gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), found >= 0 ? found : itemIndex_);
        if (found < 0 && itemIndex_ < 0) gtk_entry_set_text(GTK_ENTRY(entry_), "");
    }
    if (found >= 0) picked(found);
}

void TComboBox::rowPickedThunk(GtkMenuItem*, gpointer data) {
    auto* self = static_cast<TComboBox*>(data);
    const int active = gtk_combo_box_get_active(GTK_COMBO_BOX(self->combo_));
    // A pick of another row came through the combo's change already.
    if (self->pickedInList_ || active < 0) return;
    self->pickedInList_ = true;
    self->picked(active);
}

void TComboBox::popupShownThunk(GObject* obj, GParamSpec*, gpointer data) {
    auto* self = static_cast<TComboBox*>(data);
    gboolean shown = FALSE;
    g_object_get(obj, "popup-shown", &shown, NULL);
    if (!shown) return;
    // Where the list opened by a way that came past neither handler above.
    self->takeTypedText();
    self->pickedInList_ = false;
    const bool cut = self->fitList();
    listOpened(self->combo_, self->itemIndex_, cut, G_CALLBACK(rowPickedThunk), self);
}

bool TComboBox::fitList() {
    if (Count() <= dropDownCount_ || dropDownCount_ <= 0) return false;
    // The drop-down is a menu attached to the combo box; a shorter menu scrolls.
    GtkWidget* menu = openList(combo_);
    if (!menu) return false;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    int rowHeight = 0;
    if (items) {
        GtkRequisition r;
        gtk_widget_size_request(GTK_WIDGET(items->data), &r);
        rowHeight = r.height;
    }
    g_list_free(items);
    if (rowHeight <= 0) return false;
    GtkStyle* st = gtk_widget_get_style(menu);
    int frame = 2 * (st->ythickness +
                     static_cast<int>(gtk_container_get_border_width(GTK_CONTAINER(menu))));
    gint arrow = 16;
    gtk_widget_style_get(menu, "scroll-arrow-vlength", &arrow, NULL);
    gtk_widget_set_size_request(menu, -1, rowHeight * dropDownCount_ + frame + 2 * arrow);
    gtk_menu_reposition(GTK_MENU(menu));
    return true;
}

// ---- TColorBox ----

TColorBox::TColorBox(TWinControl* parent) : TControl(parent) {
    store_ = GObjectRef<GtkListStore>::adopt(gtk_list_store_new(2, GDK_TYPE_PIXBUF, G_TYPE_STRING));
    // As in a combo box, the rows wait until the user can first reach the list; the box shows
    // the selected one meanwhile.
    selectedOnly_ =
        GObjectRef<GtkListStore>::adopt(gtk_list_store_new(2, GDK_TYPE_PIXBUF, G_TYPE_STRING));
    combo_ = gtk_combo_box_new_with_model(GTK_TREE_MODEL(selectedOnly_.get()));
    GtkCellRenderer* pix = gtk_cell_renderer_pixbuf_new();
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(combo_), pix, FALSE);
    gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(combo_), pix, "pixbuf", 0);
    text_ = gtk_cell_renderer_text_new();
    // The rows are as high as the box: no padding around the text.
    g_object_set(text_, "ypad", 0, nullptr);
    g_object_set(pix, "ypad", 0, nullptr);
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(combo_), text_, TRUE);
    gtk_cell_layout_add_attribute(GTK_CELL_LAYOUT(combo_), text_, "text", 1);
    attach(combo_);
    // A theme may rebuild the box's parts once the box is in its window: those take the style.
    applyStyle();
    connect(combo_, "changed", G_CALLBACK(changedThunk), this);
    connectAfter(combo_, "notify::popup-shown", G_CALLBACK(popupShownThunk), this);
    for (const Signal& s : firstReach(combo_, arrowButton(combo_)))
        connectFirst(s.widget, s.name, G_CALLBACK(reachedThunk), this);
    connectFirst(combo_, "popup", G_CALLBACK(popupThunk), this);
}

void TColorBox::setRow(GtkListStore* store, GtkTreeIter* it, int i) const {
    auto pix = swatch(colors_[static_cast<size_t>(i)]);
    gtk_list_store_set(store, it, 0, pix.get(), 1, names_[static_cast<size_t>(i)].c_str(), -1);
}

void TColorBox::showSelected() {
    keepArrow(combo_, Count() > 0);
    GtkListStore* shown = selectedOnly_.get();
    GtkTreeIter it;
    const bool hasRow = gtk_tree_model_get_iter_first(GTK_TREE_MODEL(shown), &it);
    if (itemIndex_ < 0) {
        if (hasRow) gtk_list_store_clear(shown);
        return;
    }
    if (!hasRow) gtk_list_store_append(shown, &it);
    setRow(shown, &it, itemIndex_);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), 0);
}

void TColorBox::handOver() {
    if (!selectedOnly_) return;
    CodeChange block(*this);
    gtk_combo_box_set_model(GTK_COMBO_BOX(combo_), GTK_TREE_MODEL(store_.get()));
    selectedOnly_ = {};
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), itemIndex_);
    keepArrow(combo_, false);
}

gboolean TColorBox::reachedThunk(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<TColorBox*>(data)->handOver();
    return FALSE;
}

void TColorBox::popupThunk(GtkComboBox*, gpointer data) {
    static_cast<TColorBox*>(data)->handOver();
}

// The cell renderer draws the names, so it takes the control's font itself.
void TColorBox::applyStyle() {
    // The box shows as a button with the cell view of the chosen row drawn over it: both take
    // the colours. The rows of the open list have cell views of their own and keep the
    // desktop's colours.
    styleTargets_ = {combo_};
    gtk_container_forall(
        GTK_CONTAINER(combo_),
        [](GtkWidget* w, gpointer targets) {
            static_cast<std::vector<GtkWidget*>*>(targets)->push_back(w);
        },
        &styleTargets_);
    TControl::applyStyle();
    setCellFont(text_, Font());
}

const std::string& TColorBox::Item(int i) const {
    if (i < 0 || i >= Count()) listIndexError(i);
    return names_[static_cast<size_t>(i)];
}

void TColorBox::AddItem(const std::string& name, TColor color) {
    CodeChange block(*this);
    names_.push_back(name);
    colors_.push_back(color);
    GtkTreeIter it;
    gtk_list_store_append(store_.get(), &it);
    setRow(store_.get(), &it, Count() - 1);
    if (selectedOnly_ && Count() == 1) keepArrow(combo_, true);
}

void TColorBox::Clear() {
    CodeChange block(*this);
    gtk_list_store_clear(store_.get());
    names_.clear();
    colors_.clear();
    itemIndex_ = -1;
    if (selectedOnly_) showSelected();
}

void TColorBox::setItemIndex(int index) {
    if (index < -1 || index >= Count()) return;
    CodeChange block(*this);
    itemIndex_ = index;
    if (selectedOnly_)
        showSelected();
    else
        gtk_combo_box_set_active(GTK_COMBO_BOX(combo_), index);
}

TColor TColorBox::Selected() const {
    return itemIndex_ >= 0 ? colors_[static_cast<size_t>(itemIndex_)] : clBlack;
}

void TColorBox::changedThunk(GtkComboBox* c, gpointer data) {
    auto* self = static_cast<TColorBox*>(data);
    int active = gtk_combo_box_get_active(c);
    if (active == self->itemIndex_) return;
    self->itemIndex_ = active;
    self->pickedInList_ = true;
    self->raise(self->OnChange);
}

void TColorBox::popupShownThunk(GObject* obj, GParamSpec*, gpointer data) {
    auto* self = static_cast<TColorBox*>(data);
    gboolean shown = FALSE;
    g_object_get(obj, "popup-shown", &shown, NULL);
    if (!shown) return;
    self->pickedInList_ = false;
    listOpened(self->combo_, self->itemIndex_, false, G_CALLBACK(rowPickedThunk), self);
}

void TColorBox::rowPickedThunk(GtkMenuItem*, gpointer data) {
    auto* self = static_cast<TColorBox*>(data);
    // A pick of another row came through the combo's change already.
    if (self->pickedInList_ || self->itemIndex_ < 0) return;
    self->pickedInList_ = true;
    self->raise(self->OnChange);
}

// ---- TListBox ----

TListBox::TListBox(TWinControl* parent) : TControl(parent) {
    store_ = gtk_list_store_new(1, G_TYPE_STRING);
    view_ = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store_));
    g_object_unref(store_);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view_), FALSE);
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(view_), FALSE);
    renderer_ = gtk_cell_renderer_text_new();
    g_object_set(renderer_, "ypad", 0, NULL);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view_), -1, "", renderer_, "text", 0,
                                                NULL);
    GtkTreeSelection* sel = gtk_tree_view_get_selection(GTK_TREE_VIEW(view_));
    gtk_tree_selection_set_mode(sel, GTK_SELECTION_SINGLE);
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(scroll), view_);
    // The list's own name carries its colours and font: the compact rows go by its frame's.
    gtk_widget_set_name(scroll, compactListName());
    styleTargets_ = {view_};
    attach(scroll, view_);
    connect(sel, "changed", G_CALLBACK(selectionChangedThunk), this);
    gtk_widget_add_events(view_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    connect(view_, "button-press-event", G_CALLBACK(pressThunk), this);
    connect(view_, "button-release-event", G_CALLBACK(releaseThunk), this);
}

const std::string& TListBox::Item(int i) const {
    if (i < 0 || i >= Count()) listIndexError(i);
    return items_[static_cast<size_t>(i)];
}

void TListBox::setItem(int i, const std::string& text) {
    if (i < 0 || i >= Count()) listIndexError(i);
    CodeChange block(*this);
    items_[static_cast<size_t>(i)] = text;
    GtkTreeIter it;
    if (gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store_), &it, nullptr, i))
        gtk_list_store_set(store_, &it, 0, text.c_str(), -1);
}

void TListBox::AddItem(const std::string& text) {
    CodeChange block(*this);
    items_.push_back(text);
    GtkTreeIter it;
    gtk_list_store_append(store_, &it);
    gtk_list_store_set(store_, &it, 0, text.c_str(), -1);
}

void TListBox::Delete(int i) {
    if (i < 0 || i >= Count()) listIndexError(i);
    CodeChange block(*this);
    items_.erase(items_.begin() + i);
    GtkTreeIter it;
    if (gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(store_), &it, nullptr, i))
        gtk_list_store_remove(store_, &it);
    if (itemIndex_ == i)
        itemIndex_ = -1;
    else if (itemIndex_ > i)
        --itemIndex_;
    syncSelection();
}

void TListBox::Clear() {
    CodeChange block(*this);
    gtk_list_store_clear(store_);
    items_.clear();
    itemIndex_ = -1;
}

void TListBox::setItemIndex(int index) {
    if (index < -1 || index >= Count()) return;
    itemIndex_ = index;
    syncSelection();
}

void TListBox::syncSelection() {
    CodeChange block(*this);
    GtkTreeSelection* sel = gtk_tree_view_get_selection(GTK_TREE_VIEW(view_));
    if (itemIndex_ < 0) {
        gtk_tree_selection_unselect_all(sel);
        return;
    }
    GtkTreePath* path = gtk_tree_path_new_from_indices(itemIndex_, -1);
    // Moving the cursor as well keeps GTK from selecting row 0 when the list gets the focus.
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(view_), path, nullptr, FALSE);
    gtk_tree_selection_select_path(sel, path);
    gtk_tree_path_free(path);
}

void TListBox::SetFocus() {
    // GTK selects the cursor row when a list without cursor gets the focus; that is no user
    // selection, so the list's own state is written back.
    CodeChange block(*this);
    TControl::SetFocus();
    syncSelection();
}

void TListBox::setItemHeight(int height) {
    itemHeight_ = height;
    gtk_cell_renderer_set_fixed_size(renderer_, -1, height > 0 ? height : -1);
    gtk_tree_view_columns_autosize(GTK_TREE_VIEW(view_));
}

void TListBox::applyStyle() {
    TControl::applyStyle();
    if (itemHeight_ > 0) gtk_cell_renderer_set_fixed_size(renderer_, -1, itemHeight_);
}

void TListBox::selectionChangedThunk(GtkTreeSelection* sel, gpointer data) {
    auto* self = static_cast<TListBox*>(data);
    GtkTreeModel* model = nullptr;
    GtkTreeIter it;
    int index = -1;
    if (gtk_tree_selection_get_selected(sel, &model, &it)) {
        GtkTreePath* path = gtk_tree_model_get_path(model, &it);
        index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
    }
    if (index == self->itemIndex_) return;
    self->itemIndex_ = index;
    if (index >= 0) self->raise(self->OnClick);
}

gboolean TListBox::pressThunk(GtkWidget*, GdkEventButton* e, gpointer data) {
    auto* self = static_cast<TListBox*>(data);
    if (e->button == 1 && e->type == GDK_2BUTTON_PRESS) self->doubleClicked_ = true;
    return FALSE;
}

gboolean TListBox::releaseThunk(GtkWidget*, GdkEventButton* e, gpointer data) {
    auto* self = static_cast<TListBox*>(data);
    if (e->button == 1 && self->doubleClicked_) {
        self->doubleClicked_ = false;
        // After the mouse button is up, so that a modal window opened here starts cleanly.
        self->raise(self->OnDblClick);
    }
    return FALSE;
}

} // namespace plat
