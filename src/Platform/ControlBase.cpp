#include "Platform/ControlBase.h"

#include <pango/pango.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "Platform/Application.h"
#include "Platform/Form.h"

namespace plat {

namespace {

std::string rcColour(TColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

std::string rcQuoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// What a widget looks like: font, colours (clDefault: the theme's) and frame.
struct Look {
    std::string font;
    TColor color, fontColor;
    // Text of a disabled control (clDefault: the theme's).
    TColor dimmedColor;
    // Selected text and rows of an unfocused field, drawn in the ACTIVE state, which many themes
    // make pale: on our own colours they take the focused selection's.
    bool ownSelection;
    int thickness;
    // The text cursor's colour (clDefault: the theme's); a read-only field draws it in its own
    // colour, so that it shows none.
    TColor cursor = clDefault;
};

// The name of the style for a look, declared on first use. Widgets that look alike share the
// style: GTK resolves and realizes it once, where a modifier style of a widget's own would cost a
// style per widget. The style is bound to widgets of that name at the highest priority, so that
// no theme rule overrides it.
const std::string& sharedStyle(const Look& look) {
    static std::map<std::string, std::string> names;
    auto slot = [](TColor c) { return IsSymbolic(c) ? std::string("theme") : std::to_string(c); };
    auto [it, added] =
        names.try_emplace(look.font + "|" + slot(look.color) + "|" + slot(look.fontColor) + "|" +
                          slot(look.dimmedColor) + "|" + (look.ownSelection ? "own" : "theme") +
                          "|" + std::to_string(look.thickness) + "|" + slot(look.cursor));
    if (!added) return it->second;
    it->second = "plat-style-" + std::to_string(names.size());
    std::string rc =
        "style " + rcQuoted(it->second) + " {\n font_name = " + rcQuoted(look.font) + "\n";
    auto colour = [&rc](const char* role, const char* state, const std::string& value) {
        rc += std::string(" ") + role + "[" + state + "] = \"" + value + "\"\n";
    };
    // Disabled controls keep their colours, their text dimmed but readable.
    if (!IsSymbolic(look.color))
        for (const char* state : {"NORMAL", "INSENSITIVE"}) {
            colour("bg", state, rcColour(look.color));
            colour("base", state, rcColour(look.color));
        }
    if (!IsSymbolic(look.fontColor)) {
        colour("fg", "NORMAL", rcColour(look.fontColor));
        colour("text", "NORMAL", rcColour(look.fontColor));
    }
    if (!IsSymbolic(look.dimmedColor)) {
        colour("fg", "INSENSITIVE", rcColour(look.dimmedColor));
        colour("text", "INSENSITIVE", rcColour(look.dimmedColor));
    }
    if (look.ownSelection) {
        const GtkStyle* theme = gtk_widget_get_default_style();
        colour("base", "ACTIVE", rcColour(FromGdkColor(theme->base[GTK_STATE_SELECTED])));
        colour("text", "ACTIVE", rcColour(FromGdkColor(theme->text[GTK_STATE_SELECTED])));
    }
    if (!IsSymbolic(look.cursor)) {
        rc += " GtkWidget::cursor-color = \"" + rcColour(look.cursor) + "\"\n";
        rc += " GtkWidget::secondary-cursor-color = \"" + rcColour(look.cursor) + "\"\n";
    }
    if (look.thickness >= 0)
        rc += " xthickness = " + std::to_string(look.thickness) +
              "\n ythickness = " + std::to_string(look.thickness) + "\n";
    rc += "}\nwidget \"*." + it->second + "\" style : highest " + rcQuoted(it->second) + "\n";
    gtk_rc_parse_string(rc.c_str());
    return it->second;
}

} // namespace

TColor ColorToRGB(TColor color) {
    if (!IsSymbolic(color)) return color;
    // The theme's rules for the kind of widget that shows the role; GTK's own defaults when the
    // theme has none.
    const bool field = color != clBtnFace;
    GtkStyle* style =
        gtk_rc_get_style_by_paths(gtk_settings_get_default(), field ? "GtkEntry" : "GtkWindow",
                                  nullptr, field ? GTK_TYPE_ENTRY : GTK_TYPE_WINDOW);
    if (!style) style = gtk_widget_get_default_style();
    const GdkColor& c = color == clWindowText ? style->text[GTK_STATE_NORMAL]
                        : field               ? style->base[GTK_STATE_NORMAL]
                                              : style->bg[GTK_STATE_NORMAL];
    return FromGdkColor(c);
}

GdkColor ToGdkColor(TColor color) {
    GdkColor g{};
    g.red = static_cast<guint16>(RedOf(color) * 257);
    g.green = static_cast<guint16>(GreenOf(color) * 257);
    g.blue = static_cast<guint16>(BlueOf(color) * 257);
    return g;
}

TColor FromGdkColor(const GdkColor& c) {
    return RGB(static_cast<unsigned>(c.red >> 8), static_cast<unsigned>(c.green >> 8),
               static_cast<unsigned>(c.blue >> 8));
}

std::string TFont::pangoDescription() const {
    std::string d = family;
    // Tahoma and the other Windows families are rarely installed on Linux. Their texts were
    // laid out for a narrow face, so the condensed DejaVu comes first.
    if (d.find("DejaVu") == std::string::npos) d += ", DejaVu Sans Condensed, DejaVu Sans";
    d += ",";
    if (bold) d += " Bold";
    if (italic) d += " Italic";
    d += " " + std::to_string(pixelSize) + "px";
    return d;
}

TControl::TControl(TWinControl* parent) : parent_(parent) {
    if (parent_) font_ = parent_->font_;
}

TControl::~TControl() = default;

TForm* TControl::Form() const {
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

void TControl::attach(GtkWidget* outer, GtkWidget* content) {
    // A control that builds at once places its widget into a parent that may still wait. The
    // widgets lie in their parent in the order their controls were made, which decides which one
    // is drawn over another: those made before are placed first.
    if (parent_) {
        parent_->buildNow();
        parent_->buildChildrenBefore(this);
    }
    widget_ = outer;
    content_ = content ? content : outer;
    if (styleTargets_.empty()) styleTargets_.push_back(content_);
    // Styled before it joins the window: GTK resolves the style of a widget in a window at once,
    // and every change of it again (an entry looks for its password character each time).
    applyStyle();
    if (parent_ && parent_->client_) {
        gtk_fixed_put(GTK_FIXED(parent_->client_), outer, parent_->ClientOffsetX() + left_,
                      parent_->ClientOffsetY() + top_);
        if (joined_)
            parent_->tabOrderStale_ = !parent_->tabOrder_.empty();
        else
            joinParent();
    }
    if (width_ >= 0 || height_ >= 0) gtk_widget_set_size_request(outer, width_, height_);
    gtk_widget_show_all(outer);
    if (!visible_) gtk_widget_hide(outer);
    if (!enabled_) gtk_widget_set_sensitive(outer, FALSE);
    if (!hint_.empty()) gtk_widget_set_tooltip_text(outer, hint_.c_str());
    if (handCursor_) {
        handCursor_ = false;
        setHandCursor(true);
    }
}

void TControl::joinParent() {
    if (parent_) parent_->children_.push_back(this);
    joined_ = true;
}

void TControl::buildWhenNeeded() {
    if (windowHidden())
        joinParent();
    else
        buildNow();
}

void TControl::buildNow() const {
    if (widget_ || building_) return;
    if (parent_) parent_->buildNow();
    auto* self = const_cast<TControl*>(this);
    self->building_ = true;
    self->buildWidget();
    self->building_ = false;
}

bool TControl::windowHidden() const {
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->widget_ && !gtk_widget_get_visible(c->widget_);
}

int TControl::Width() const {
    if (width_ >= 0) return width_;
    buildNow();
    if (!widget_) return width_;
    GtkRequisition r;
    gtk_widget_size_request(widget_, &r);
    return r.width;
}

int TControl::Height() const {
    if (height_ >= 0) return height_;
    buildNow();
    if (!widget_) return height_;
    GtkRequisition r;
    gtk_widget_size_request(widget_, &r);
    return r.height;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (!widget_) return;
    if (parent_ && parent_->client_)
        gtk_fixed_move(GTK_FIXED(parent_->client_), widget_, parent_->ClientOffsetX() + left,
                       parent_->ClientOffsetY() + top);
    gtk_widget_set_size_request(widget_, width, height);
}

void TControl::setVisible(bool visible) {
    visible_ = visible;
    if (!widget_) return;
    if (visible)
        gtk_widget_show(widget_);
    else
        gtk_widget_hide(widget_);
}

void TControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) gtk_widget_set_sensitive(widget_, enabled);
}

void TControl::setHint(std::string hint) {
    hint_ = std::move(hint);
    if (widget_) gtk_widget_set_tooltip_text(widget_, hint_.empty() ? nullptr : hint_.c_str());
}

void TControl::setColor(TColor color) {
    color_ = color;
    applyStyle();
}

void TControl::setFontColor(TColor color) {
    fontColor_ = color;
    applyStyle();
}

void TControl::setColors(TColor color, TColor fontColor) {
    // GTK resolves and hands out a style for every change: the font colour goes in with the
    // colour's change.
    fontColor_ = fontColor;
    setColor(color);
}

void TControl::setFont(const TFont& font) {
    // A control shows its parent's font from its creation on: giving it that same font only
    // makes it its own, which keeps it when the parent's font changes later.
    if (font == font_) {
        fontSet_ = true;
        return;
    }
    font_ = font;
    fontSet_ = true;
    applyStyle();
    // Children that have no font of their own follow their parent's.
    if (auto* w = dynamic_cast<TWinControl*>(this)) {
        std::vector<TWinControl*> todo{w};
        while (!todo.empty()) {
            TWinControl* p = todo.back();
            todo.pop_back();
            for (TControl* c : p->children_) {
                if (c->fontSet_) continue;
                c->font_ = font;
                c->applyStyle();
                if (auto* cw = dynamic_cast<TWinControl*>(c)) todo.push_back(cw);
            }
        }
    }
}

void TControl::applyStyle() {
    // A dimmed text needs the colour it is drawn on: the control's own, else the nearest
    // parent's (a check box on a coloured group).
    TColor under = color_;
    for (const TControl* p = parent_; p && IsSymbolic(under); p = p->parent_)
        under = p->color_;
    const TColor dimmed =
        !IsSymbolic(fontColor_) && !IsSymbolic(under) ? Blend(fontColor_, under, 0.8) : clDefault;
    const std::string font = font_.pangoDescription();
    for (GtkWidget* t : styleTargets_) {
        const bool field = GTK_IS_ENTRY(t) || GTK_IS_TREE_VIEW(t) || GTK_IS_TEXT_VIEW(t);
        // A field given a desktop colour of another role (a window's background) shows that
        // colour, where the theme would draw its own field colour.
        const TColor own =
            field && IsSymbolic(color_) && color_ != clDefault ? ColorToRGB(color_) : color_;
        // Buttons draw their pressed face in the ACTIVE state: they keep the theme's.
        const bool ownSelection = !IsSymbolic(own) && (GTK_IS_ENTRY(t) || GTK_IS_TREE_VIEW(t));
        const TColor cursor = field && cursorHidden_ ? ColorToRGB(own) : clDefault;
        const std::string& style =
            sharedStyle({font, own, fontColor_, dimmed, ownSelection, frameThickness_, cursor});
        if (style != gtk_widget_get_name(t)) gtk_widget_set_name(t, style.c_str());
        // A font description cannot carry underlining: labels take it as an attribute (a label
        // that never had one needs no empty list).
        if (GTK_IS_LABEL(t) && (font_.underline || gtk_label_get_attributes(GTK_LABEL(t)))) {
            PangoAttrList* attrs = pango_attr_list_new();
            if (font_.underline)
                pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            gtk_label_set_attributes(GTK_LABEL(t), attrs);
            pango_attr_list_unref(attrs);
        }
    }
}

void TControl::keepPasswordChar(GtkWidget* entry) {
    gtk_entry_set_invisible_char(GTK_ENTRY(entry), gtk_entry_get_invisible_char(GTK_ENTRY(entry)));
}

namespace {

GdkCursor* handShape() {
    static GdkCursor* hand = gdk_cursor_new(GDK_HAND2);
    return hand;
}

gboolean handEnter(GtkWidget* w, GdkEventCrossing*, gpointer) {
    if (GdkWindow* win = gtk_widget_get_window(w)) gdk_window_set_cursor(win, handShape());
    return FALSE;
}

gboolean handLeave(GtkWidget* w, GdkEventCrossing*, gpointer) {
    if (GdkWindow* win = gtk_widget_get_window(w)) gdk_window_set_cursor(win, nullptr);
    return FALSE;
}

} // namespace

void TControl::setHandCursor(bool hand) {
    if (hand == handCursor_) return;
    handCursor_ = hand;
    if (!widget_) return;
    if (drawnOnParent()) {
        if (parent_) parent_->watchHandCursors();
    } else if (hand) {
        gtk_widget_add_events(widget_, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
        connectAfter(widget_, "enter-notify-event", G_CALLBACK(handEnter), this);
        connectAfter(widget_, "leave-notify-event", G_CALLBACK(handLeave), this);
    } else {
        g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(handEnter), this);
        g_signal_handlers_disconnect_by_func(widget_, reinterpret_cast<gpointer>(handLeave), this);
    }
}

void TControl::watchHandCursors() {
    if (watchingCursors_ || !clickWidget_) return;
    watchingCursors_ = true;
    gtk_widget_add_events(clickWidget_, GDK_POINTER_MOTION_MASK | GDK_LEAVE_NOTIFY_MASK);
    connectAfter(clickWidget_, "motion-notify-event", G_CALLBACK(motionThunk), this);
    connectAfter(clickWidget_, "leave-notify-event", G_CALLBACK(leaveThunk), this);
}

gboolean TControl::motionThunk(GtkWidget* w, GdkEventMotion* e, gpointer data) {
    const TControl* child = static_cast<TControl*>(data)->drawnChildAt(w, e->window, e->x, e->y);
    if (GdkWindow* win = gtk_widget_get_window(w))
        gdk_window_set_cursor(win, child && child->handCursor_ ? handShape() : nullptr);
    return FALSE;
}

gboolean TControl::leaveThunk(GtkWidget* w, GdkEventCrossing*, gpointer) {
    if (GdkWindow* win = gtk_widget_get_window(w)) gdk_window_set_cursor(win, nullptr);
    return FALSE;
}

void TControl::SetFocus() {
    buildNow();
    if (content_) gtk_widget_grab_focus(content_);
}

bool TControl::Focused() const {
    return content_ && gtk_widget_has_focus(content_);
}

void TControl::Invalidate() {
    if (widget_) gtk_widget_queue_draw(widget_);
}

gulong TControl::connect(gpointer instance, const char* signal, GCallback callback, gpointer data) {
    gulong id = g_signal_connect(instance, signal, callback, data);
    connections_.push_back({instance, id});
    if (blockDepth_ > 0) g_signal_handler_block(instance, id);
    return id;
}

void TControl::connectAfter(gpointer instance, const char* signal, GCallback callback,
                            gpointer data) {
    // Not blocked by code changes: user-interface plumbing only.
    gulong id = g_signal_connect_after(instance, signal, callback, data);
    plumbing_.push_back({instance, id});
}

void TControl::connectFirst(gpointer instance, const char* signal, GCallback callback,
                            gpointer data) {
    gulong id = g_signal_connect(instance, signal, callback, data);
    plumbing_.push_back({instance, id});
}

void TControl::connectClicks(GtkWidget* w, bool consume) {
    consumeClicks_ = consume;
    clickWidget_ = w;
    gtk_widget_add_events(w, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
    gulong a = g_signal_connect(w, "button-press-event", G_CALLBACK(buttonPressThunk), this);
    gulong b = g_signal_connect(w, "button-release-event", G_CALLBACK(buttonReleaseThunk), this);
    plumbing_.push_back({w, a});
    plumbing_.push_back({w, b});
}

bool TControl::overlapsEarlierWindow() const {
    if (!parent_) return false;
    const GdkRectangle me{left_, top_, Width(), Height()};
    for (const TControl* c : parent_->children_) {
        if (c == this) break;
        // Shapes have no widget: their parent paints them below everything.
        if (!c->widget_ || c->drawnOnParent() || !c->visible_) continue;
        const GdkRectangle other{c->left_, c->top_, c->Width(), c->Height()};
        if (gdk_rectangle_intersect(&me, &other, nullptr)) return true;
    }
    return false;
}

TControl* TControl::drawnChildAt(GtkWidget* w, GdkWindow* window, double x, double y) const {
    auto* container = dynamic_cast<const TWinControl*>(this);
    if (!container || window != gtk_widget_get_window(w)) return nullptr;
    const std::vector<TControl*>& children = container->children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        TControl* c = *it;
        if (!c->widget_ || !c->drawnOnParent() || !gtk_widget_get_mapped(c->widget_) ||
            gtk_widget_get_window(c->widget_) != window)
            continue;
        GtkAllocation a;
        gtk_widget_get_allocation(c->widget_, &a);
        if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return c;
    }
    // What the parent paints lies below its other controls.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->widget_ && (*it)->paintedAt(x, y)) return *it;
    return nullptr;
}

gboolean TControl::buttonPressThunk(GtkWidget* w, GdkEventButton* e, gpointer data) {
    auto* self = static_cast<TControl*>(data);
    if (e->button != 1) return FALSE;
    TControl* target = self->drawnChildAt(w, e->window, e->x, e->y);
    // As GTK does with a widget of its own: a disabled child takes the click and does nothing.
    if (target && target->widget_ && !gtk_widget_is_sensitive(target->widget_)) {
        self->pressTarget_ = nullptr;
        return TRUE;
    }
    if (!target) target = self;
    self->pressTarget_ = target;
    if (e->type == GDK_BUTTON_PRESS) {
        target->pressed_ = true;
    } else if (e->type == GDK_2BUTTON_PRESS) {
        target->pressed_ = false;
        target->doublePressed_ = true;
    }
    return target->consumeClicks_;
}

gboolean TControl::buttonReleaseThunk(GtkWidget*, GdkEventButton* e, gpointer data) {
    auto* self = static_cast<TControl*>(data);
    if (e->button != 1) return FALSE;
    // The release belongs to what took the press, wherever the pointer is now.
    TControl* target = self->pressTarget_ ? self->pressTarget_ : self;
    // The events run after the mouse button is up, so that a modal window they open starts with
    // no pointer grab pending.
    if (target->doublePressed_) {
        target->doublePressed_ = false;
        target->onDblClickFromWidget();
    } else if (target->pressed_) {
        target->pressed_ = false;
        target->onClickFromWidget();
    }
    return target->consumeClicks_;
}

void TControl::onClickFromWidget() {
    raise(OnClick);
}
void TControl::onDblClickFromWidget() {
    raise(OnDblClick);
}

void TControl::raise(const TNotifyEvent& e) {
    Application::raise(e, this);
}

TControl::CodeChange::CodeChange(TControl& c) : c_(c) {
    if (c_.blockDepth_++ == 0)
        for (auto& k : c_.connections_)
            g_signal_handler_block(k.instance, k.id);
}

TControl::CodeChange::~CodeChange() {
    if (--c_.blockDepth_ == 0)
        for (auto& k : c_.connections_)
            g_signal_handler_unblock(k.instance, k.id);
}

void TControl::detach() {
    for (auto* list : {&connections_, &plumbing_})
        for (auto& k : *list)
            if (g_signal_handler_is_connected(k.instance, k.id))
                g_signal_handler_disconnect(k.instance, k.id);
    connections_.clear();
    plumbing_.clear();
}

void TWinControl::setTabOrder(const std::vector<TControl*>& order) {
    tabOrder_ = order;
    othersFollow_ = false;
    applyTabOrder();
}

void TWinControl::setTabOrderFirst(const std::vector<TControl*>& order) {
    tabOrder_ = order;
    othersFollow_ = true;
    applyTabOrder();
}

void TWinControl::applyTabOrder() {
    // A container that waits for its widget takes the order with its controls.
    tabOrderStale_ = !client_;
    if (!client_) return;
    GList* chain = nullptr;
    if (othersFollow_)
        for (auto it = children_.rbegin(); it != children_.rend(); ++it)
            if ((*it)->widget_ &&
                std::find(tabOrder_.begin(), tabOrder_.end(), *it) == tabOrder_.end())
                chain = g_list_prepend(chain, (*it)->widget_);
    for (auto it = tabOrder_.rbegin(); it != tabOrder_.rend(); ++it)
        if ((*it)->widget_) chain = g_list_prepend(chain, (*it)->widget_);
    gtk_container_set_focus_chain(GTK_CONTAINER(client_), chain);
    g_list_free(chain);
}

void TWinControl::buildChildrenBefore(const TControl* child) {
    while (builtPrefix_ < children_.size() && children_[builtPrefix_] != child) {
        // Its own placing calls back here, and stops at itself.
        children_[builtPrefix_]->buildNow();
        ++builtPrefix_;
    }
}

void TWinControl::buildLateWidgets() {
    for (TControl* c : children_) {
        c->buildNow();
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->buildLateWidgets();
    }
    if (tabOrderStale_) applyTabOrder();
}

} // namespace plat
