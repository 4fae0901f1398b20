/*
 * TForm wraps a GTK toplevel window: the window holds an event box, which holds a fixed container
 * that serves as the client area. The first form constructed becomes the application's main form.
 * Showing goes through setVisible, which raises OnShow before the window maps. ShowModal runs a
 * nested GMainLoop that setModalResult, Close and hiding the form all quit, and OnClose can veto
 * the close with caNone. GTK signals reach static thunks that get the form as user data. Component
 * names are indexed in lower case for FindComponent.
 */
#include "Platform/Form.h"

#include <gdk/gdkkeysyms.h>

#include "Platform/Application.h"
#include "Platform/Controls.h"

namespace plat {

TForm::TForm(std::string name, int clientWidth, int clientHeight, TBorderStyle border,
             TPosition position)
    : TWinControl(nullptr), border_(border), position_(position), clientWidth_(clientWidth),
      clientHeight_(clientHeight) {
    // The caption starts out equal to the name.
    setName(name);
    caption_ = name;
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), caption_.c_str());
    box_ = gtk_event_box_new();
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window_), box_);
    gtk_container_add(GTK_CONTAINER(box_), fixed);
    setClientArea(fixed);
    styleTargets_ = {box_};
    // A sizeable window only gets a default size the user may change. Otherwise the window cannot
    // be resized and the fixed container is pinned, so the window's size follows the client size.
    if (border_ == TBorderStyle::bsSizeable) {
        gtk_window_set_default_size(GTK_WINDOW(window_), clientWidth, clientHeight);
    } else {
        gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
        gtk_widget_set_size_request(fixed, clientWidth, clientHeight);
    }
    // The main form (the first one made) stays an ordinary window whatever its frame: window
    // managers keep a dialog above every other window of its program.
    if (border_ == TBorderStyle::bsDialog && Application::mainForm())
        gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_DIALOG);
    widget_ = window_;
    content_ = window_;
    left_ = 0;
    top_ = 0;
    width_ = clientWidth;
    height_ = clientHeight;
    visible_ = false;
    // Closing from the window frame goes through Close(), and the handler returns TRUE, so GTK
    // never destroys the window itself.
    connect(window_, "delete-event", G_CALLBACK(deleteThunk), this);
    connect(window_, "key-press-event", G_CALLBACK(keyThunk), this);
    connect(box_, "size-allocate", G_CALLBACK(sizeThunk), this);
    // Texts and pictures lying on the form itself take their clicks through it.
    connectClicks(box_);
    connect(window_, "realize", G_CALLBACK(realizeThunk), this);
    // Only the box's contents are shown; the window itself stays hidden until setVisible(true).
    gtk_widget_show_all(box_);
    applyStyle();
    // mainForm() is still null for the first form when the dialog hint is checked above, so the
    // main form never gets that hint.
    if (!Application::mainForm()) Application::setMainForm(this);
}

TForm::~TForm() {
    // A destroyed main form is no longer reported as the main form.
    if (Application::mainForm() == this) Application::setMainForm(nullptr);
    // A form destroyed while its ShowModal loop runs stops that loop.
    if (loop_ && g_main_loop_is_running(loop_)) g_main_loop_quit(loop_);
    // The components and the form are detached before gtk_widget_destroy tears down the widget
    // tree.
    for (auto& c : components_)
        c->detach();
    detach();
    gtk_widget_destroy(window_);
    byName_.clear();
    components_.clear();
}

namespace {

std::string lowerCase(const std::string& name) {
    gchar* lower = g_ascii_strdown(name.c_str(), -1);
    std::string s = lower;
    g_free(lower);
    return s;
}

} // namespace

void TForm::indexName(TControl& c) {
    // try_emplace keeps the first control added under a name. If "Edit1" and then "edit1" are
    // indexed, "edit1" maps to the first control.
    byName_.try_emplace(lowerCase(c.Name()), &c);
}

TControl* TForm::FindComponent(const std::string& name) const {
    // The lookup key is lowered the same way, so "EDIT1" finds the "edit1" entry.
    auto it = byName_.find(lowerCase(name));
    // The index keeps the names as added: a component renamed since is looked for among all.
    if (it != byName_.end() && g_ascii_strcasecmp(it->second->Name().c_str(), name.c_str()) == 0)
        return it->second;
    // The fallback returns the first component, in the order they were added, whose current name
    // matches regardless of case.
    for (auto& c : components_)
        if (g_ascii_strcasecmp(c->Name().c_str(), name.c_str()) == 0) return c.get();
    return nullptr;
}

void TForm::setCaption(std::string caption) {
    caption_ = std::move(caption);
    gtk_window_set_title(GTK_WINDOW(window_), caption_.c_str());
}

void TForm::setIcon(GdkPixbuf* icon) {
    icon_ = GObjectRef<GdkPixbuf>::share(icon);
    gtk_window_set_icon(GTK_WINDOW(window_), icon);
}

void TForm::setClientSize(int width, int height) {
    // The client size and the form size are kept equal; the frame is not counted.
    clientWidth_ = width_ = width;
    clientHeight_ = height_ = height;
    // A fixed-frame window cannot be resized, so its client area's size request is changed
    // instead.
    if (border_ == TBorderStyle::bsSizeable)
        gtk_window_resize(GTK_WINDOW(window_), width, height);
    else
        gtk_widget_set_size_request(ClientArea(), width, height);
}

void TForm::setPosition(int left, int top) {
    left_ = left;
    top_ = top;
    // An explicit position replaces centring, so a later show does not move the form back to the
    // centre.
    position_ = TPosition::poDesigned;
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_NONE);
    gtk_window_move(GTK_WINDOW(window_), left, top);
}

void TForm::GetScreenPosition(int& left, int& top) const {
    gtk_window_get_position(GTK_WINDOW(window_), &left, &top);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    setPosition(left, top);
    // A negative width or height moves the form without resizing it.
    if (width >= 0 && height >= 0) setClientSize(width, height);
}

void TForm::setVisible(bool visible) {
    if (visible == visible_) return;
    if (visible) {
        visible_ = true;
        if (position_ == TPosition::poScreenCenter)
            gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
        buildLateWidgets();
        // The handler runs before the window maps, so the first picture is already complete.
        raise(OnShow);
        // The OnShow handler may have hidden the form again; then the window never maps.
        if (!visible_) return;
        gtk_widget_show(window_);
        shownOnce_ = true;
        // A form shown while the main form is not on screen yet (by the main form's show
        // handler) would lie under it once that maps: it comes to the front then.
        const TForm* main = Application::mainForm();
        // The id of the one-shot handler is recorded in plumbing_ together with the main window.
        if (main && main != this && !gtk_widget_get_mapped(main->window_)) {
            const gulong id = g_signal_connect_after(main->window_, "map-event",
                                                     G_CALLBACK(mainMappedThunk), this);
            plumbing_.push_back({main->window_, id});
        }
    } else if (modal_) {
        // Hiding a modal form ends its loop; a result that was never set becomes mrCancel.
        gtk_widget_hide(window_);
        visible_ = false;
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        if (loop_) g_main_loop_quit(loop_);
    } else {
        gtk_widget_hide(window_);
        visible_ = false;
    }
}

int TForm::ShowModal() {
    // A second call while the form is already modal returns mrNone and shows nothing.
    if (modal_) return mrNone;
    modal_ = true;
    modalResult_ = mrNone;
    TForm* main = Application::mainForm();
    if (main && main != this) gtk_window_set_transient_for(GTK_WINDOW(window_), main->Window());
    gtk_window_set_modal(GTK_WINDOW(window_), TRUE);
    setVisible(true);
    loop_ = g_main_loop_new(nullptr, FALSE);
    Application::modalShown(window_);
    for (;;) {
        // The loop does not run when a result is already set (for example by OnShow) or the
        // application has been terminated. If OnClose answers caNone, the result is cleared, the
        // form is shown again and the loop runs once more. For example, OK sets mrOk, OnClose
        // leaves caHide, and ShowModal returns mrOk.
        if (modalResult_ == mrNone && !Application::terminated()) g_main_loop_run(loop_);
        // Termination ends the modal run without asking OnClose, so the result may still be
        // mrNone.
        if (Application::terminated()) break;
        TCloseAction action = TCloseAction::caHide;
        if (OnClose) Application::dispatch([&] { OnClose(this, action); });
        if (action != TCloseAction::caNone) break;
        modalResult_ = mrNone;
        if (!visible_) {
            gtk_widget_show(window_);
            visible_ = true;
        }
    }
    g_main_loop_unref(loop_);
    loop_ = nullptr;
    gtk_window_set_modal(GTK_WINDOW(window_), FALSE);
    gtk_widget_hide(window_);
    visible_ = false;
    modal_ = false;
    return modalResult_;
}

void TForm::setModalResult(int result) {
    modalResult_ = result;
    // Setting mrNone never ends the loop.
    if (modal_ && result != mrNone && loop_) g_main_loop_quit(loop_);
}

void TForm::Close() {
    // For a modal form, OnClose is asked inside ShowModal's loop, not here.
    if (modal_) {
        setModalResult(mrCancel);
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) Application::dispatch([&] { OnClose(this, action); });
    if (action == TCloseAction::caNone) return;
    setVisible(false);
    // Closing the main form, unless OnClose vetoed it, terminates the application.
    if (Application::mainForm() == this) Application::terminate();
}

gboolean TForm::deleteThunk(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<TForm*>(data)->Close();
    return TRUE; // the window stays; Close() hides it
}

gboolean TForm::keyThunk(GtkWidget*, GdkEventKey* e, gpointer data) {
    auto* self = static_cast<TForm*>(data);
    auto usable = [](TButton* b) { return b && b->Visible() && b->Enabled(); };
    // Escape presses the cancel button only while that button is visible and enabled; otherwise
    // the key goes on to GTK.
    if (e->keyval == GDK_Escape && usable(self->cancelButton_)) {
        self->cancelButton_->Click();
        return TRUE;
    }
    if ((e->keyval == GDK_Return || e->keyval == GDK_KP_Enter) && usable(self->defaultButton_)) {
        // Enter on a focused button presses that button, as GTK does by itself.
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(self->window_));
        if (focus && GTK_IS_BUTTON(focus)) return FALSE;
        self->defaultButton_->Click();
        return TRUE;
    }
    return FALSE;
}

void TForm::sizeThunk(GtkWidget*, GtkAllocation* a, gpointer data) {
    auto* self = static_cast<TForm*>(data);
    // The allocation of a fixed-size form is ignored.
    if (self->border_ != TBorderStyle::bsSizeable) return;
    // setClientSize stores the new size before it resizes the window, so the allocation that
    // follows matches those values and raises no OnResize.
    if (a->width == self->clientWidth_ && a->height == self->clientHeight_) return;
    self->clientWidth_ = self->width_ = a->width;
    self->clientHeight_ = self->height_ = a->height;
    self->raise(self->OnResize);
}

gboolean TForm::mainMappedThunk(GtkWidget* mainWindow, GdkEvent*, gpointer data) {
    auto* self = static_cast<TForm*>(data);
    // The handler disconnects itself, so only the main window's first map brings this form
    // forward, and a form hidden in the meantime is not presented.
    g_signal_handlers_disconnect_by_func(mainWindow, reinterpret_cast<gpointer>(mainMappedThunk),
                                         self);
    if (self->visible_) gtk_window_present(GTK_WINDOW(self->window_));
    return FALSE;
}

void TForm::realizeThunk(GtkWidget* w, gpointer data) {
    auto* self = static_cast<TForm*>(data);
    GdkWindow* win = gtk_widget_get_window(w);
    // The close box always; minimise and maximise only where the form asks for them.
    int functions = GDK_FUNC_MOVE | GDK_FUNC_CLOSE;
    int decorations = GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU;
    if (self->border_ == TBorderStyle::bsSizeable) {
        functions |= GDK_FUNC_RESIZE;
        decorations |= GDK_DECOR_RESIZEH;
    }
    if (self->minimizeIcon_) {
        functions |= GDK_FUNC_MINIMIZE;
        decorations |= GDK_DECOR_MINIMIZE;
    }
    if (self->maximizeIcon_) {
        functions |= GDK_FUNC_MAXIMIZE;
        decorations |= GDK_DECOR_MAXIMIZE;
    }
    // These hints apply to the GdkWindow, which exists only once the widget is realized; that is
    // why they are set in this handler.
    gdk_window_set_functions(win, static_cast<GdkWMFunction>(functions));
    gdk_window_set_decorations(win, static_cast<GdkWMDecoration>(decorations));
}

} // namespace plat
