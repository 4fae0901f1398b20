#include "Platform/Controls.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Platform/Application.h"
#include "Platform/Form.h"

namespace plat {

namespace {

void setCairoColor(cairo_t* cr, TColor color) {
    const TColor c = ColorToRGB(color);
    cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
}

} // namespace

// ---- TPanel ----

TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
    buildWhenNeeded();
}

void TPanel::buildWidget() {
    GtkWidget* box = gtk_event_box_new();
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(box), fixed);
    setClientArea(fixed);
    attach(box);
    connectClicks(box);
}

// ---- TGroupBox ----

// The box has a window of its own, so that the windows of its controls are not siblings of all
// the other windows of the form: GDK's work for showing a window and for clipping what is drawn
// grows with the number of siblings. Without a colour of its own, the window shows its parent's
// background, as a box without a window does; its controls must lie inside it.
TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
    buildWhenNeeded();
}

void TGroupBox::buildWidget() {
    GtkWidget* box = gtk_event_box_new();
    // GTK sets a window's background again whenever its style or state changes.
    connectAfter(box, "realize", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                     static_cast<TGroupBox*>(self)->showBackground();
                 }),
                 this);
    connectAfter(box, "style-set", G_CALLBACK(+[](GtkWidget*, GtkStyle*, gpointer self) {
                     static_cast<TGroupBox*>(self)->showBackground();
                 }),
                 this);
    connectAfter(box, "state-changed", G_CALLBACK(+[](GtkWidget*, GtkStateType, gpointer self) {
                     static_cast<TGroupBox*>(self)->showBackground();
                 }),
                 this);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(box), fixed);
    frame_ = gtk_frame_new(nullptr);
    gtk_frame_set_shadow_type(GTK_FRAME(frame_), GTK_SHADOW_ETCHED_IN);
    label_ = gtk_label_new("");
    gtk_frame_set_label_widget(GTK_FRAME(frame_), label_);
    gtk_fixed_put(GTK_FIXED(fixed), frame_, 0, 0);
    gtk_widget_set_size_request(frame_, givenWidth(), givenHeight());
    setClientArea(fixed);
    styleTargets_ = {label_, box};
    attach(box);
    showCaption();
    showBackground();
    connectClicks(box);
}

void TGroupBox::setCaption(std::string caption) {
    caption_ = std::move(caption);
    showCaption();
}

void TGroupBox::showCaption() {
    if (!label_) return;
    // The frame leaves a gap in its top line a little wider than its caption; when the caption
    // changes, GTK redraws only where the caption itself was and is, and the ends of a wider gap
    // would stay open. The whole band of the caption is drawn again.
    if (gtk_widget_get_realized(frame_)) {
        GtkAllocation frame, label;
        gtk_widget_get_allocation(frame_, &frame);
        gtk_widget_get_allocation(label_, &label);
        const int band =
            label.y - frame.y + label.height + 2 * gtk_widget_get_style(frame_)->ythickness;
        gtk_widget_queue_draw_area(frame_, frame.x, frame.y, frame.width, band);
    }
    gtk_label_set_text(GTK_LABEL(label_), caption_.c_str());
    // A hidden label leaves the frame's top line unbroken.
    if (caption_.empty())
        gtk_widget_hide(label_);
    else
        gtk_widget_show(label_);
}

void TGroupBox::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    if (frame_) gtk_widget_set_size_request(frame_, width, height);
}

void TGroupBox::setColor(TColor color) {
    TControl::setColor(color);
    showBackground();
}

void TGroupBox::showBackground() {
    if (!built()) return;
    GtkWidget* box = Widget();
    const bool own = !IsSymbolic(Color());
    gtk_widget_set_app_paintable(box, !own);
    if (GdkWindow* win = gtk_widget_get_window(box)) {
        if (own)
            gtk_style_set_background(gtk_widget_get_style(box), win, gtk_widget_get_state(box));
        else
            gdk_window_set_back_pixmap(win, nullptr, TRUE);
    }
    gtk_widget_queue_draw(box);
}

// ---- TLabel ----

TLabel::TLabel(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void TLabel::buildWidget() {
    label_ = gtk_label_new(caption_.c_str());
    gtk_misc_set_alignment(GTK_MISC(label_), xalign_, 0);
    ownWindow_ = overlapsEarlierWindow();
    if (!ownWindow_) {
        connectFirst(label_, "expose-event", G_CALLBACK(paintBackgroundThunk), this);
        attach(label_);
        return;
    }
    GtkWidget* box = gtk_event_box_new();
    gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), !IsSymbolic(Color()));
    gtk_container_add(GTK_CONTAINER(box), label_);
    styleTargets_ = {label_, box};
    attach(box, label_);
    connectClicks(box);
}

void TLabel::setColor(TColor color) {
    // A window of its own shows the colour as its background.
    if (ownWindow_) gtk_event_box_set_visible_window(GTK_EVENT_BOX(Widget()), !IsSymbolic(color));
    TControl::setColor(color);
}

// Its own colour under its text, on the parent's window.
gboolean TLabel::paintBackgroundThunk(GtkWidget* label, GdkEventExpose* e, gpointer data) {
    if (IsSymbolic(static_cast<TLabel*>(data)->Color())) return FALSE;
    GtkAllocation a;
    gtk_widget_get_allocation(label, &a);
    const GdkRectangle face{a.x, a.y, a.width, a.height};
    GdkRectangle part;
    if (gdk_rectangle_intersect(&face, &e->area, &part))
        gdk_draw_rectangle(e->window,
                           gtk_widget_get_style(label)->bg_gc[gtk_widget_get_state(label)], TRUE,
                           part.x, part.y, part.width, part.height);
    return FALSE;
}

void TLabel::setCaption(std::string caption) {
    caption_ = std::move(caption);
    if (label_) gtk_label_set_text(GTK_LABEL(label_), caption_.c_str());
}

void TLabel::setAlignment(float xalign) {
    xalign_ = xalign;
    if (label_) gtk_misc_set_alignment(GTK_MISC(label_), xalign, 0);
}

// ---- TEdit ----

namespace {

// A name field shows a control character (a line break, a tab) as a blank, and keeps nothing
// that it does not show.
std::string blanked(const char* text, std::size_t bytes) {
    std::string out;
    out.reserve(bytes);
    const char* end = text + bytes;
    for (const char* p = text; p < end;) {
        const char* next = g_utf8_find_next_char(p, end);
        if (!next) next = end;
        if (g_unichar_iscntrl(g_utf8_get_char_validated(p, next - p)))
            out += ' ';
        else
            out.append(p, next);
        p = next;
    }
    return out;
}

struct PasteRequest {
    std::weak_ptr<TEdit*> edit;
};

} // namespace

TEdit::TEdit(TWinControl* parent) : TControl(parent) {
    entry_ = gtk_entry_new();
    keepPasswordChar(entry_);
    attach(entry_);
    connect(entry_, "changed", G_CALLBACK(changedThunk), this);
    connectFirst(entry_, "insert-text", G_CALLBACK(insertTextThunk), this);
    connectFirst(entry_, "delete-text", G_CALLBACK(deleteTextThunk), this);
    connectFirst(entry_, "key-press-event", G_CALLBACK(keyPressThunk), this);
    connectFirst(entry_, "paste-clipboard", G_CALLBACK(pasteThunk), this);
    // A run of typing ends where the user moves the cursor or leaves the field.
    connectFirst(entry_, "move-cursor",
                 G_CALLBACK(+[](GtkEntry*, GtkMovementStep, gint, gboolean, gpointer self) {
                     static_cast<TEdit*>(self)->refusing_ = false;
                 }),
                 this);
    connectFirst(entry_, "button-press-event",
                 G_CALLBACK(+[](GtkWidget*, GdkEventButton*, gpointer self) -> gboolean {
                     static_cast<TEdit*>(self)->refusing_ = false;
                     return FALSE;
                 }),
                 this);
    connectFirst(entry_, "focus-out-event",
                 G_CALLBACK(+[](GtkWidget*, GdkEventFocus*, gpointer self) -> gboolean {
                     static_cast<TEdit*>(self)->refusing_ = false;
                     return FALSE;
                 }),
                 this);
    connectClicks(entry_, false);
}

std::string TEdit::Text() const {
    return gtk_entry_get_text(GTK_ENTRY(entry_));
}

void TEdit::setText(const std::string& text) {
    // The field is given its text for a new use (the rename window's): typing starts afresh.
    refusing_ = false;
    if (text == Text()) return;
    {
        CodeChange block(*this);
        gtk_entry_set_text(GTK_ENTRY(entry_), text.c_str());
    }
    reported_ = Text();
    raise(OnChange);
}

void TEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    gtk_editable_set_editable(GTK_EDITABLE(entry_), !readOnly);
    // GTK still draws a (steady) cursor in a focused entry that cannot be edited.
    if (cursorHidden_ != readOnly) {
        cursorHidden_ = readOnly;
        applyStyle();
    }
}

void TEdit::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    gtk_entry_set_max_length(GTK_ENTRY(entry_), maxLength);
}

void TEdit::setAlignment(float xalign) {
    gtk_entry_set_alignment(GTK_ENTRY(entry_), xalign);
}

std::size_t TEdit::fitting(const std::string& text) const {
    const char* held = gtk_entry_get_text(GTK_ENTRY(entry_));
    const std::size_t heldBytes = std::strlen(held);
    const auto limit = static_cast<std::size_t>(maxBytes_);
    const std::size_t byteRoom = heldBytes < limit ? limit - heldBytes : 0;
    // The entry's own limit counts characters.
    const glong maxChars = gtk_entry_get_max_length(GTK_ENTRY(entry_));
    glong charRoom =
        maxChars > 0 ? std::max<glong>(0, maxChars - g_utf8_strlen(held, -1)) : G_MAXLONG;
    const char* begin = text.data();
    const char* end = begin + text.size();
    std::size_t fits = 0;
    for (const char* p = begin; p < end && charRoom > 0; --charRoom) {
        const char* next = g_utf8_find_next_char(p, end);
        if (!next) next = end;
        if (static_cast<std::size_t>(next - begin) > byteRoom) break;
        fits = static_cast<std::size_t>(next - begin);
        p = next;
    }
    return fits;
}

void TEdit::refuse() {
    refusing_ = true;
    gtk_widget_error_bell(entry_);
}

// Text that would pass the limit is put in cut instead, at the same place, after the last
// whole character that fits; the cut text comes through here again as the edit's own. Text
// from the user has its control characters blanked first, and once something stayed out, the
// rest of the run stays out.
void TEdit::insertTextThunk(GtkEditable* editable, const gchar* text, gint length, gint* position,
                            gpointer data) {
    auto* self = static_cast<TEdit*>(data);
    if (self->maxBytes_ <= 0 || self->ownChange_) return;
    const bool user = !self->codeChanging();
    const std::size_t bytes = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    const std::string given = user ? blanked(text, bytes) : std::string(text, bytes);
    Held* replaced = user && self->held_ && !self->held_->restored && self->held_->at == *position
                         ? &*self->held_
                         : nullptr;
    // Text typed over a selection (or in overwrite mode) goes on the run its deletion broke.
    if (replaced) self->refusing_ = replaced->refusing;
    const std::size_t fits = user && self->refusing_ ? 0 : self->fitting(given);
    if (user && fits < given.size()) self->refuse();
    if (fits == given.size() && given.compare(0, given.size(), text, bytes) == 0) return;
    g_signal_stop_emission_by_name(editable, "insert-text");
    self->ownChange_ = true;
    if (fits > 0) {
        gtk_editable_insert_text(editable, given.data(), static_cast<gint>(fits), position);
    } else if (replaced) {
        // Nothing of it replaces what it was typed over: that comes back.
        gint at = replaced->at;
        gtk_editable_insert_text(editable, replaced->text.c_str(), -1, &at);
        replaced->restored = true;
    }
    self->ownChange_ = false;
}

// GTK deletes the selection (or, in overwrite mode, the character at the cursor) before it puts
// in the text typed over it: inside a key press or a paste, what it deletes is kept until it is
// known whether anything takes its place.
void TEdit::deleteTextThunk(GtkEditable* editable, gint start, gint end, gpointer data) {
    auto* self = static_cast<TEdit*>(data);
    if (self->maxBytes_ <= 0 || self->ownChange_ || self->codeChanging()) return;
    const bool refusing = self->refusing_;
    self->refusing_ = false; // the user deleted something: a new run of typing
    self->held_.reset();
    if (self->hold_ == 0) return;
    const gint cursor = gtk_editable_get_position(editable);
    gint from = 0, to = 0;
    const bool selected = gtk_editable_get_selection_bounds(editable, &from, &to);
    const bool overwritten = !selected && gtk_entry_get_overwrite_mode(GTK_ENTRY(editable)) &&
                             start == cursor && end == cursor + 1;
    if ((selected && from == start && to == end) || overwritten) {
        gchar* chars = gtk_editable_get_chars(editable, start, end);
        self->held_ = Held{start, cursor, cursor == from ? to : from, chars, refusing};
        g_free(chars);
    }
}

// The entry's own key handling (which may delete the selection and then type) runs inside this
// handler rather than after it, so that the key press is seen whole.
gboolean TEdit::keyPressThunk(GtkWidget* widget, GdkEventKey* event, gpointer data) {
    auto* self = static_cast<TEdit*>(data);
    if (self->maxBytes_ <= 0) return FALSE;
    g_signal_stop_emission_by_name(widget, "key-press-event");
    ++self->hold_;
    const gboolean handled = GTK_WIDGET_GET_CLASS(widget)->key_press_event(widget, event);
    self->endHold();
    return handled;
}

void TEdit::endHold() {
    if (--hold_ > 0) return;
    if (held_ && held_->restored)
        gtk_editable_select_region(GTK_EDITABLE(entry_), held_->bound, held_->cursor);
    held_.reset();
    reportChange();
}

// GTK's own paste would delete the selection and put the text in without a key press around
// them; this one does the same inside a hold.
void TEdit::pasteThunk(GtkEntry* entry, gpointer data) {
    auto* self = static_cast<TEdit*>(data);
    if (self->maxBytes_ <= 0) return;
    g_signal_stop_emission_by_name(entry, "paste-clipboard");
    if (!gtk_editable_get_editable(GTK_EDITABLE(entry))) return;
    gtk_clipboard_request_text(gtk_widget_get_clipboard(GTK_WIDGET(entry), GDK_SELECTION_CLIPBOARD),
                               pasteReceived, new PasteRequest{self->self_});
}

void TEdit::pasteReceived(GtkClipboard*, const gchar* text, gpointer data) {
    const std::unique_ptr<PasteRequest> request(static_cast<PasteRequest*>(data));
    const std::shared_ptr<TEdit*> edit = request->edit.lock();
    if (edit && text) (*edit)->paste(text);
}

void TEdit::paste(const std::string& text) {
    GtkEditable* editable = GTK_EDITABLE(entry_);
    ++hold_;
    gint start = 0, end = 0;
    if (gtk_editable_get_selection_bounds(editable, &start, &end))
        gtk_editable_delete_text(editable, start, end);
    gint at = gtk_editable_get_position(editable);
    gtk_editable_insert_text(editable, text.data(), static_cast<gint>(text.size()), &at);
    gtk_editable_set_position(editable, at);
    endHold();
}

void TEdit::reportChange() {
    std::string now = Text();
    if (now == reported_) return;
    reported_ = std::move(now);
    raise(OnChange);
}

void TEdit::changedThunk(GtkEditable*, gpointer data) {
    auto* self = static_cast<TEdit*>(data);
    if (self->hold_ == 0) self->reportChange();
}

// ---- TCheckBox ----

TCheckBox::TCheckBox(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void TCheckBox::buildWidget() {
    check_ = gtk_check_button_new();
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check_), checked_);
    label_ = gtk_label_new("");
    gtk_misc_set_alignment(GTK_MISC(label_), 0, 0.5);
    gtk_container_add(GTK_CONTAINER(check_), label_);
    styleTargets_ = {label_};
    attach(check_);
    showCaption();
    connect(check_, "toggled", G_CALLBACK(toggledThunk), this);
}

// A checked box draws its caption in the ACTIVE state, on no background of its own: the caption
// keeps the font colour.
void TCheckBox::applyStyle() {
    TControl::applyStyle();
    if (!label_) return;
    if (IsSymbolic(FontColor())) {
        gtk_widget_modify_fg(label_, GTK_STATE_ACTIVE, nullptr);
        return;
    }
    const GdkColor g = ToGdkColor(FontColor());
    gtk_widget_modify_fg(label_, GTK_STATE_ACTIVE, &g);
}

void TCheckBox::setCaption(std::string caption) {
    caption_ = std::move(caption);
    showCaption();
}

void TCheckBox::showCaption() {
    if (!label_) return;
    gtk_label_set_text(GTK_LABEL(label_), caption_.c_str());
    if (caption_.empty())
        gtk_widget_hide(label_);
    else
        gtk_widget_show(label_);
}

void TCheckBox::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (check_) {
        CodeChange block(*this);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check_), checked);
    }
    raise(OnChange);
}

void TCheckBox::toggledThunk(GtkToggleButton* b, gpointer data) {
    auto* self = static_cast<TCheckBox*>(data);
    bool now = gtk_toggle_button_get_active(b);
    if (now == self->checked_) return;
    self->checked_ = now;
    self->raise(self->OnChange);
}

// ---- TButton / TBitBtn ----

TButton::TButton(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void TButton::buildWidget() {
    button_ = gtk_button_new();
    GtkWidget* hbox = gtk_hbox_new(FALSE, 4);
    GtkWidget* align = gtk_alignment_new(0.5, 0.5, 0, 0);
    image_ = gtk_image_new();
    label_ = gtk_label_new(caption_.c_str());
    gtk_box_pack_start(GTK_BOX(hbox), image_, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(hbox), label_, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(align), hbox);
    gtk_container_add(GTK_CONTAINER(button_), align);
    styleTargets_ = {label_, button_};
    attach(button_);
    showPicture();
    connect(button_, "clicked", G_CALLBACK(clickedThunk), this);
}

void TButton::showPicture() {
    gtk_widget_hide(image_);
}

void TButton::setCaption(std::string caption) {
    caption_ = std::move(caption);
    if (label_) gtk_label_set_text(GTK_LABEL(label_), caption_.c_str());
}

void TButton::setDefault(bool isDefault) {
    if (TForm* f = Form()) {
        if (isDefault)
            f->setDefaultButton(this);
        else if (f->DefaultButton() == this)
            f->setDefaultButton(nullptr);
    }
}

void TButton::setCancel(bool isCancel) {
    if (TForm* f = Form()) {
        if (isCancel)
            f->setCancelButton(this);
        else if (f->CancelButton() == this)
            f->setCancelButton(nullptr);
    }
}

void TButton::Click() {
    if (Enabled() && Visible()) gtk_button_clicked(GTK_BUTTON(Widget()));
}

void TButton::clickedThunk(GtkButton*, gpointer data) {
    auto* self = static_cast<TButton*>(data);
    // The form's result is set first, so OnClick may still change it; the modal loop ends when
    // control returns to it.
    if (self->modalResult_ != mrNone)
        if (TForm* f = self->Form()) f->setModalResult(self->modalResult_);
    self->raise(self->OnClick);
}

TBitBtn::TBitBtn(TWinControl* parent) : TButton(parent) {}

void TBitBtn::showPicture() {
    if (stock_)
        gtk_image_set_from_stock(GTK_IMAGE(image_), stock_, GTK_ICON_SIZE_BUTTON);
    else
        gtk_image_set_from_pixbuf(GTK_IMAGE(image_), glyph_.get());
    if (stock_ || glyph_)
        gtk_widget_show(image_);
    else
        gtk_widget_hide(image_);
}

void TBitBtn::setKind(TBitBtnKind kind) {
    kind_ = kind;
    const char* stock = nullptr;
    if (kind == TBitBtnKind::bkOK) {
        stock = GTK_STOCK_OK;
        setModalResult(mrOK);
        setDefault(true);
    } else if (kind == TBitBtnKind::bkCancel) {
        stock = GTK_STOCK_CANCEL;
        setModalResult(mrCancel);
        setCancel(true);
    }
    if (!stock) return;
    GtkStockItem item;
    if (gtk_stock_lookup(stock, &item)) {
        std::string text;
        for (const char* p = item.label; *p; ++p)
            if (*p != '_') text += *p;
        setCaption(text);
    }
    // The picture set last shows.
    stock_ = stock;
    glyph_ = {};
    if (image_) showPicture();
}

void TBitBtn::setGlyph(GdkPixbuf* glyph) {
    glyph_ = GObjectRef<GdkPixbuf>::share(glyph);
    stock_ = nullptr;
    if (image_) showPicture();
}

// ---- TSpeedButton ----

TSpeedButton::TSpeedButton(TWinControl* parent) : TControl(parent) {
    button_ = gtk_toggle_button_new();
    gtk_button_set_relief(GTK_BUTTON(button_), GTK_RELIEF_NONE);
    gtk_button_set_focus_on_click(GTK_BUTTON(button_), FALSE);
    // Small buttons (17 x 24) leave no room for GTK's inner padding.
    frameThickness_ = 1;
    attach(button_);
    connect(button_, "toggled", G_CALLBACK(toggledThunk), this);
    connect(button_, "pressed", G_CALLBACK(pressedThunk), this);
    connect(button_, "released", G_CALLBACK(releasedThunk), this);
    connectAfter(button_, "expose-event", G_CALLBACK(exposeThunk), this);
}

void TSpeedButton::setDown(bool down) {
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    // As with a click, a down button of a group without AllowAllUp stays down.
    if (down_ && !allowAllUp_) return;
    down_ = down;
    if (down) releaseGroup();
    showState();
}

void TSpeedButton::setFlat(bool flat) {
    gtk_button_set_relief(GTK_BUTTON(button_), flat ? GTK_RELIEF_NONE : GTK_RELIEF_NORMAL);
}

void TSpeedButton::setCaption(const std::string& caption) {
    // Most speed buttons show a picture only and paint it themselves: a box, an alignment and an
    // image per button would cost a window of many buttons a few milliseconds of its start-up.
    // The first caption brings them, with the picture beside the text.
    if (!label_) {
        if (caption.empty()) return;
        GtkWidget* align = gtk_alignment_new(0.5, 0.5, 0, 0);
        GtkWidget* box = gtk_hbox_new(FALSE, 2);
        image_ = gtk_image_new();
        label_ = gtk_label_new("");
        gtk_box_pack_start(GTK_BOX(box), image_, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), label_, FALSE, FALSE, 0);
        gtk_container_add(GTK_CONTAINER(align), box);
        gtk_container_add(GTK_CONTAINER(button_), align);
        gtk_widget_show_all(align);
        styleTargets_ = {label_, button_};
        applyStyle();
        showState();
    }
    gtk_label_set_text(GTK_LABEL(label_), caption.c_str());
    if (caption.empty())
        gtk_widget_hide(label_);
    else
        gtk_widget_show(label_);
}

void TSpeedButton::setGlyphs(GdkPixbuf* up, GdkPixbuf* disabled, GdkPixbuf* pressed,
                             GdkPixbuf* down) {
    glyphs_[0] = GObjectRef<GdkPixbuf>::share(up);
    glyphs_[1] = GObjectRef<GdkPixbuf>::share(disabled);
    glyphs_[2] = GObjectRef<GdkPixbuf>::share(pressed);
    glyphs_[3] = GObjectRef<GdkPixbuf>::share(down);
    showState();
}

void TSpeedButton::setEnabled(bool enabled) {
    TControl::setEnabled(enabled);
    showState();
}

void TSpeedButton::setColor(TColor color) {
    TControl::setColor(color);
    // The colour shows on the button face in every state.
    if (!IsSymbolic(color)) {
        const GdkColor g = ToGdkColor(color);
        gtk_widget_modify_bg(button_, GTK_STATE_ACTIVE, &g);
        gtk_widget_modify_bg(button_, GTK_STATE_PRELIGHT, &g);
    } else {
        gtk_widget_modify_bg(button_, GTK_STATE_ACTIVE, nullptr);
        gtk_widget_modify_bg(button_, GTK_STATE_PRELIGHT, nullptr);
    }
}

void TSpeedButton::Click() {
    if (Enabled() && Visible()) gtk_button_clicked(GTK_BUTTON(button_));
}

void TSpeedButton::userClicked() {
    bool newDown = false;
    if (groupIndex_ != 0) newDown = down_ ? !allowAllUp_ : true;
    if (newDown && !down_) releaseGroup();
    down_ = newDown;
    showState();
    raise(OnClick);
}

void TSpeedButton::releaseGroup() {
    if (groupIndex_ == 0 || !Parent()) return;
    for (TControl* c : Parent()->Children()) {
        auto* s = dynamic_cast<TSpeedButton*>(c);
        if (s && s != this && s->groupIndex_ == groupIndex_ && s->down_) {
            s->down_ = false;
            s->showState();
        }
    }
}

GdkPixbuf* TSpeedButton::Glyph() const {
    if (!Enabled() && glyphs_[1]) return glyphs_[1].get();
    if (pressing_ && glyphs_[2]) return glyphs_[2].get();
    if (down_ && glyphs_[3]) return glyphs_[3].get();
    return glyphs_[0].get();
}

void TSpeedButton::showState() {
    {
        CodeChange block(*this);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button_), down_);
    }
    if (!image_) {
        gtk_widget_queue_draw(button_);
        return;
    }
    GdkPixbuf* g = Glyph();
    gtk_image_set_from_pixbuf(GTK_IMAGE(image_), g);
    if (g)
        gtk_widget_show(image_);
    else
        gtk_widget_hide(image_);
}

// The area a button gives its content: inside its border, frame, inner border and focus line,
// moved by the style's displacement while the button is held down.
GdkRectangle TSpeedButton::faceArea(GtkWidget* button) {
    GtkAllocation a;
    gtk_widget_get_allocation(button, &a);
    GtkStyle* style = gtk_widget_get_style(button);
    GtkBorder* inner = nullptr;
    gint focusWidth = 0, focusPad = 0, shiftX = 0, shiftY = 0;
    gtk_widget_style_get(button, "inner-border", &inner, "focus-line-width", &focusWidth,
                         "focus-padding", &focusPad, "child-displacement-x", &shiftX,
                         "child-displacement-y", &shiftY, nullptr);
    const GtkBorder in = inner ? *inner : GtkBorder{1, 1, 1, 1};
    gtk_border_free(inner);
    const int border = static_cast<int>(gtk_container_get_border_width(GTK_CONTAINER(button)));
    const int focus = gtk_widget_get_can_focus(button) ? focusWidth + focusPad : 0;
    GdkRectangle face{a.x + border + in.left + style->xthickness + focus,
                      a.y + border + in.top + style->ythickness + focus, 0, 0};
    face.width =
        std::max(1, a.width - 2 * (border + style->xthickness + focus) - in.left - in.right);
    face.height =
        std::max(1, a.height - 2 * (border + style->ythickness + focus) - in.top - in.bottom);
    if (GTK_BUTTON(button)->depressed) {
        face.x += shiftX;
        face.y += shiftY;
    }
    return face;
}

// Drawn after GTK has drawn the face; a button that is not in its normal state
// (hovered, held, disabled) shows the picture as GTK's own image would, through the style.
gboolean TSpeedButton::exposeThunk(GtkWidget* button, GdkEventExpose* e, gpointer data) {
    auto* self = static_cast<TSpeedButton*>(data);
    GdkPixbuf* glyph = self->Glyph();
    if (self->image_ || !glyph) return FALSE;
    GObjectRef<GdkPixbuf> shown = GObjectRef<GdkPixbuf>::share(glyph);
    const GtkStateType state = gtk_widget_get_state(button);
    if (state != GTK_STATE_NORMAL) {
        GtkIconSource* source = gtk_icon_source_new();
        gtk_icon_source_set_pixbuf(source, glyph);
        gtk_icon_source_set_size_wildcarded(source, FALSE);
        shown = GObjectRef<GdkPixbuf>::adopt(gtk_style_render_icon(
            gtk_widget_get_style(button), source, gtk_widget_get_direction(button), state,
            static_cast<GtkIconSize>(-1), button, "gtk-image"));
        gtk_icon_source_free(source);
    }
    const GdkRectangle face = faceArea(button);
    const int w = gdk_pixbuf_get_width(shown.get()), h = gdk_pixbuf_get_height(shown.get());
    // Placed and cut as GTK's image in a centring box was: the box is as large as the picture
    // but no higher than the face, and starts at the face's left edge when the picture is wider
    // (pictures wider than their button are drawn to line up with their neighbours that way).
    const int boxHeight = std::min(h, face.height);
    const GdkRectangle box{face.x + std::max(0, (face.width - w) / 2),
                           face.y + (face.height - boxHeight) / 2, w, boxHeight};
    const GdkRectangle at{box.x, box.y + static_cast<int>(std::floor((boxHeight - h) / 2.0)), w, h};
    GdkRectangle visible, part;
    if (gdk_rectangle_intersect(&box, &e->area, &visible) &&
        gdk_rectangle_intersect(&at, &visible, &part))
        gdk_draw_pixbuf(e->window, nullptr, shown.get(), part.x - at.x, part.y - at.y, part.x,
                        part.y, part.width, part.height, GDK_RGB_DITHER_NORMAL, 0, 0);
    return FALSE;
}

void TSpeedButton::toggledThunk(GtkToggleButton*, gpointer data) {
    static_cast<TSpeedButton*>(data)->userClicked();
}

void TSpeedButton::pressedThunk(GtkButton*, gpointer data) {
    auto* self = static_cast<TSpeedButton*>(data);
    self->pressing_ = true;
    self->showState();
}

void TSpeedButton::releasedThunk(GtkButton*, gpointer data) {
    auto* self = static_cast<TSpeedButton*>(data);
    self->pressing_ = false;
    self->showState();
}

// ---- TImage ----

TImage::TImage(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void TImage::buildWidget() {
    image_ = gtk_image_new();
    gtk_misc_set_alignment(GTK_MISC(image_), 0, 0);
    ownWindow_ = overlapsEarlierWindow();
    if (ownWindow_) {
        GtkWidget* box = gtk_event_box_new();
        gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), FALSE);
        gtk_container_add(GTK_CONTAINER(box), image_);
        attach(box, image_);
        connectClicks(box);
    } else {
        attach(image_);
    }
    update();
}

void TImage::setPicture(GdkPixbuf* picture) {
    picture_ = GObjectRef<GdkPixbuf>::share(picture);
    update();
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void TImage::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    update();
}

void TImage::update() {
    if (!image_) return;
    GdkPixbuf* p = picture_.get();
    if (p && stretch_ && Width() > 0 && Height() > 0 &&
        (gdk_pixbuf_get_width(p) != Width() || gdk_pixbuf_get_height(p) != Height())) {
        auto scaled = GObjectRef<GdkPixbuf>::adopt(
            gdk_pixbuf_scale_simple(p, Width(), Height(), GDK_INTERP_BILINEAR));
        gtk_image_set_from_pixbuf(GTK_IMAGE(image_), scaled.get());
    } else {
        gtk_image_set_from_pixbuf(GTK_IMAGE(image_), p);
    }
}

// ---- TShape ----

// A shape has no widget: its parent paints all its shapes in one pass before it draws its other
// controls, so shapes lie below them (in creation order among themselves) and a drawing of many
// shapes costs neither widgets nor windows.
TShape::TShape(TWinControl* parent) : TControl(parent) {
    joinParent();
    GtkWidget* area = parent ? parent->ClientArea() : nullptr;
    if (area && !g_object_get_data(G_OBJECT(area), "plat-paints-shapes")) {
        g_object_set_data(G_OBJECT(area), "plat-paints-shapes", parent);
        g_signal_connect(area, "expose-event", G_CALLBACK(paintShapesThunk), parent);
    }
}

void TShape::SetBounds(int left, int top, int width, int height) {
    Invalidate();
    TControl::SetBounds(left, top, width, height);
    Invalidate();
}

void TShape::setVisible(bool visible) {
    TControl::setVisible(visible);
    Invalidate();
}

void TShape::setBrushColor(TColor color) {
    brush_ = color;
    Invalidate();
}

void TShape::setPenColor(TColor color) {
    pen_ = color;
    Invalidate();
}

void TShape::setShape(TShapeType shape) {
    shape_ = shape;
    Invalidate();
}

GdkRectangle TShape::placeOnParent() const {
    GtkAllocation a;
    gtk_widget_get_allocation(Parent()->ClientArea(), &a);
    return {a.x + Parent()->ClientOffsetX() + Left(), a.y + Parent()->ClientOffsetY() + Top(),
            std::max(Width(), 0), std::max(Height(), 0)};
}

bool TShape::paintedAt(double x, double y) const {
    if (!Visible() || !Parent()) return false;
    const GdkRectangle r = placeOnParent();
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

void TShape::Invalidate() {
    GtkWidget* area = Parent() ? Parent()->ClientArea() : nullptr;
    if (!area || !gtk_widget_get_realized(area)) return;
    const GdkRectangle r = placeOnParent();
    gtk_widget_queue_draw_area(area, r.x, r.y, r.width, r.height);
}

void TShape::paint(cairo_t* cr) const {
    const GdkRectangle r = placeOnParent();
    double x = r.x + 0.5, y = r.y + 0.5, wd = r.width - 1.0, ht = r.height - 1.0;
    if (shape_ == TShapeType::stEllipse) {
        cairo_save(cr);
        cairo_translate(cr, x + wd / 2, y + ht / 2);
        cairo_scale(cr, wd / 2 > 0 ? wd / 2 : 1, ht / 2 > 0 ? ht / 2 : 1);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    } else {
        cairo_rectangle(cr, x, y, wd, ht);
    }
    setCairoColor(cr, brush_);
    cairo_fill_preserve(cr);
    setCairoColor(cr, pen_);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

gboolean TShape::paintShapesThunk(GtkWidget* area, GdkEventExpose* e, gpointer data) {
    auto* parent = static_cast<TWinControl*>(data);
    cairo_t* cr = nullptr;
    for (TControl* c : parent->Children()) {
        auto* shape = dynamic_cast<TShape*>(c);
        if (!shape || !shape->Visible()) continue;
        const GdkRectangle r = shape->placeOnParent();
        if (!gdk_rectangle_intersect(&r, &e->area, nullptr)) continue;
        if (!cr) {
            cr = gdk_cairo_create(gtk_widget_get_window(area));
            gdk_cairo_region(cr, e->region);
            cairo_clip(cr);
        }
        shape->paint(cr);
    }
    if (cr) cairo_destroy(cr);
    return FALSE; // the parent's controls are drawn next
}

// ---- TBevel ----

TBevel::TBevel(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void TBevel::buildWidget() {
    GtkWidget* area = gtk_drawing_area_new();
    attach(area);
    connectAfter(area, "expose-event", G_CALLBACK(exposeThunk), this);
}

void TBevel::setShape(TBevelShape shape) {
    shape_ = shape;
    Invalidate();
}

gboolean TBevel::exposeThunk(GtkWidget* w, GdkEventExpose* e, gpointer data) {
    auto* self = static_cast<TBevel*>(data);
    GtkAllocation a;
    gtk_widget_get_allocation(w, &a);
    GtkStyle* st = gtk_widget_get_style(w);
    GdkWindow* win = gtk_widget_get_window(w);
    switch (self->shape_) {
    case TBevelShape::bsBox:
    case TBevelShape::bsFrame:
        gtk_paint_shadow(st, win, GTK_STATE_NORMAL, GTK_SHADOW_ETCHED_IN, &e->area, w, "frame", 0,
                         0, a.width, a.height);
        break;
    case TBevelShape::bsTopLine:
        gtk_paint_hline(st, win, GTK_STATE_NORMAL, &e->area, w, "hseparator", 0, a.width, 0);
        break;
    case TBevelShape::bsBottomLine:
        gtk_paint_hline(st, win, GTK_STATE_NORMAL, &e->area, w, "hseparator", 0, a.width,
                        a.height - 2);
        break;
    case TBevelShape::bsLeftLine:
        gtk_paint_vline(st, win, GTK_STATE_NORMAL, &e->area, w, "vseparator", 0, a.height, 0);
        break;
    case TBevelShape::bsRightLine:
        gtk_paint_vline(st, win, GTK_STATE_NORMAL, &e->area, w, "vseparator", 0, a.height,
                        a.width - 2);
        break;
    }
    return TRUE;
}

// ---- TTrackBar ----

TTrackBar::TTrackBar(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void TTrackBar::buildWidget() {
    scale_ = gtk_hscale_new_with_range(0, 10, 1);
    showOrientation();
    gtk_scale_set_draw_value(GTK_SCALE(scale_), FALSE);
    gtk_scale_set_digits(GTK_SCALE(scale_), 0);
    gtk_range_set_round_digits(GTK_RANGE(scale_), 0);
    attach(scale_);
    applyRange();
    connect(scale_, "value-changed", G_CALLBACK(valueChangedThunk), this);
    connect(scale_, "change-value", G_CALLBACK(changeValueThunk), this);
}

void TTrackBar::setHorizontal(bool horizontal) {
    horizontal_ = horizontal;
    if (scale_) showOrientation();
}

void TTrackBar::showOrientation() {
    gtk_orientable_set_orientation(GTK_ORIENTABLE(scale_), horizontal_ ? GTK_ORIENTATION_HORIZONTAL
                                                                       : GTK_ORIENTATION_VERTICAL);
}

void TTrackBar::applyRange() {
    if (!scale_) return;
    CodeChange block(*this);
    gtk_range_set_range(GTK_RANGE(scale_), min_, max_ > min_ ? max_ : min_ + 1e-9);
    gtk_range_set_increments(GTK_RANGE(scale_), 1, pageSize_);
    gtk_range_set_value(GTK_RANGE(scale_), position_);
    gtk_scale_clear_marks(GTK_SCALE(scale_));
    for (int i = min_; i <= max_ && max_ - min_ <= 100; ++i) {
        gtk_scale_add_mark(GTK_SCALE(scale_), i, GTK_POS_TOP, nullptr);
        gtk_scale_add_mark(GTK_SCALE(scale_), i, GTK_POS_BOTTOM, nullptr);
    }
}

void TTrackBar::setMin(int min) {
    if (min > max_) return;
    min_ = min;
    int old = position_;
    if (position_ < min_) position_ = min_;
    applyRange();
    if (position_ != old) raise(OnChange);
}

void TTrackBar::setMax(int max) {
    if (max < min_) return;
    max_ = max;
    int old = position_;
    if (position_ > max_) position_ = max_;
    applyRange();
    if (position_ != old) raise(OnChange);
}

void TTrackBar::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    if (scale_) {
        CodeChange block(*this);
        gtk_range_set_value(GTK_RANGE(scale_), position_);
    }
    raise(OnChange);
}

void TTrackBar::setPageSize(int pageSize) {
    pageSize_ = pageSize;
    applyRange();
}

// With tick marks GTK pages from one mark to the next. A page is PageSize positions, for the
// keyboard (Page Up, Page Down) as for a click on the track.
gboolean TTrackBar::changeValueThunk(GtkRange* r, GtkScrollType scroll, gdouble value,
                                     gpointer data) {
    switch (scroll) {
    case GTK_SCROLL_PAGE_BACKWARD:
    case GTK_SCROLL_PAGE_FORWARD:
    case GTK_SCROLL_PAGE_UP:
    case GTK_SCROLL_PAGE_DOWN:
    case GTK_SCROLL_PAGE_LEFT:
    case GTK_SCROLL_PAGE_RIGHT:
        break;
    default:
        return FALSE;
    }
    auto* self = static_cast<TTrackBar*>(data);
    const double now = gtk_range_get_value(r);
    if (value == now) return FALSE;
    const int step = value > now ? self->pageSize_ : -self->pageSize_;
    gtk_range_set_value(r, std::clamp(self->position_ + step, self->min_, self->max_));
    return TRUE;
}

void TTrackBar::valueChangedThunk(GtkRange* r, gpointer data) {
    auto* self = static_cast<TTrackBar*>(data);
    int v = static_cast<int>(std::lround(gtk_range_get_value(r)));
    v = std::clamp(v, self->min_, self->max_);
    if (v == self->position_) return;
    self->position_ = v;
    self->raise(self->OnChange);
}

// ---- TSpinEdit ----

TSpinEdit::TSpinEdit(TWinControl* parent) : TControl(parent) {
    buildWhenNeeded();
}

void TSpinEdit::buildWidget() {
    spin_ = gtk_spin_button_new_with_range(min_, max_, 1);
    gtk_spin_button_set_digits(GTK_SPIN_BUTTON(spin_), 0);
    gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(spin_), TRUE);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin_), value_);
    keepPasswordChar(spin_);
    attach(spin_);
    connect(spin_, "value-changed", G_CALLBACK(valueChangedThunk), this);
}

void TSpinEdit::setRange(int min, int max) {
    if (max < min) return;
    min_ = min;
    max_ = max;
    if (spin_) {
        CodeChange block(*this);
        gtk_spin_button_set_range(GTK_SPIN_BUTTON(spin_), min, max);
    }
    int v = std::clamp(value_, min, max);
    if (v != value_) {
        value_ = v + 1; // force the write below
        setValue(v);
    }
}

void TSpinEdit::setValue(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    if (spin_) {
        CodeChange block(*this);
        gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin_), value);
    }
    raise(OnChange);
}

void TSpinEdit::valueChangedThunk(GtkSpinButton* s, gpointer data) {
    auto* self = static_cast<TSpinEdit*>(data);
    int v = gtk_spin_button_get_value_as_int(s);
    if (v == self->value_) return;
    self->value_ = v;
    self->raise(self->OnChange);
}

} // namespace plat
