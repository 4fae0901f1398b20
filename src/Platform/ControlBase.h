#pragma once
// Base classes of all controls. A control owns its semantic state and mirrors it into its GTK
// widget; changes made by code are written with the control's own signal handlers blocked.

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "Platform/Types.h"

namespace plat {

class TForm;
class TWinControl;

// The colour itself, or for a symbolic colour the desktop theme's colour of that role (clDefault
// and clWindow: the background of text fields; clBtnFace: of windows; clWindowText: text).
TColor ColorToRGB(TColor color);
// A colour that is not symbolic as GDK takes it, and back.
GdkColor ToGdkColor(TColor color);
TColor FromGdkColor(const GdkColor& color);

class TComponent : public TObject {
  public:
    const std::string& Name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    std::string name_;
    int tag_ = 0;
};

class TControl : public TComponent {
  public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    // The control's class by its own name ("TEdit"), the same with every compiler.
    virtual const char* ClassName() const = 0;

    TWinControl* Parent() const { return parent_; }
    TForm* Form() const;
    // The outermost widget, the one placed in the parent's GtkFixed, complete: a control that
    // hands parts of its state to the toolkit late hands them over first.
    GtkWidget* Widget() const {
        buildNow();
        completeWidget();
        return widget_;
    }

    int Left() const { return left_; }
    int Top() const { return top_; }
    // Width and Height are the size given; a control created with size -1 reports its natural
    // size once it has been measured.
    int Width() const;
    int Height() const;
    void setLeft(int left) { SetBounds(left, top_, width_, height_); }
    void setWidth(int width) { SetBounds(left_, top_, width, height_); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void setVisible(bool visible);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    // Tooltip; an empty hint shows none.
    const std::string& Hint() const { return hint_; }
    void setHint(std::string hint);

    // Background colour (clDefault: the theme's) and font colour (clDefault/clWindowText: the
    // theme's). Color() returns exactly the value last set.
    TColor Color() const { return color_; }
    virtual void setColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    virtual void setFontColor(TColor color);
    // Both colours in one change of style, as setColor(color) after setFontColor(fontColor).
    void setColors(TColor color, TColor fontColor);
    const TFont& Font() const { return font_; }
    virtual void setFont(const TFont& font);

    // Hand cursor over the control (links, clickable pictures).
    void setHandCursor(bool hand);

    virtual void SetFocus();
    bool Focused() const;
    // Queues a redraw.
    virtual void Invalidate();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

  protected:
    explicit TControl(TWinControl* parent);
    // Places `outer` in the parent's client area; `content` is the widget whose font and colours
    // the control styles (defaults to outer). A widget built late takes the state set meanwhile.
    void attach(GtkWidget* outer, GtkWidget* content = nullptr);
    // For a control that its parent draws, or whose widget comes later: its place among the
    // children.
    void joinParent();
    // Whether the control's window has not been shown yet.
    bool windowHidden() const;
    GtkWidget* content() const { return content_; }
    // Widgets are costly to build: a control calls this at the end of its constructor, and in a
    // window that has not been shown yet its widget waits until the window is first shown, or
    // until the widget, its size or the focus is asked for. Until then the control keeps its
    // state and buildWidget() hands it to the widget.
    void buildWhenNeeded();
    // Builds the widget now if it waits (its parents' first).
    void buildNow() const;
    bool built() const { return widget_ != nullptr; }
    // The size given to SetBounds (-1: natural), whether or not the widget is built.
    int givenWidth() const { return width_; }
    int givenHeight() const { return height_; }

    // An entry measures candidates for its password character at every change of its style,
    // unless it was given one: this gives it the one it found when it was created.
    static void keepPasswordChar(GtkWidget* entry);

    // Connects a signal whose handler is blocked while code changes the control.
    gulong connect(gpointer instance, const char* signal, GCallback callback, gpointer data);
    void connectAfter(gpointer instance, const char* signal, GCallback callback, gpointer data);
    // Never blocked, and runs before the widget's own handler.
    void connectFirst(gpointer instance, const char* signal, GCallback callback, gpointer data);
    // Hands the toolkit whatever the control has kept back from its widget.
    virtual void completeWidget() const {}
    // Builds the widget with the state kept meanwhile (see buildWhenNeeded()); called once.
    virtual void buildWidget() {}
    // Routes button presses on `w` (which must have a GdkWindow, e.g. an event box) to OnClick
    // and OnDblClick, and those on a child drawn on that window (see drawnOnParent()) to the
    // child's.
    // consume: the control takes the clicks (they do not reach the controls below it).
    void connectClicks(GtkWidget* w, bool consume = true);
    // A control without a window of its own (a text, a picture) is drawn on its parent's
    // window, and the parent hands it the clicks and the hand cursor there. A window per control
    // is costly: GDK makes, shows and clips around every one.
    virtual bool drawnOnParent() const { return false; }
    // For a control that has no widget and that its parent paints (a shape): whether (x, y) of
    // the window it is painted on lies on it, so that it takes the click there.
    virtual bool paintedAt(double, double) const { return false; }
    // Whether a control made before this one, one that is not drawn on the parent, lies over part
    // of it: its window would hide this control's drawing and take its clicks there. Called while
    // this control builds, it knows its own extent only when its size is given.
    bool overlapsEarlierWindow() const;

    // True while a CodeChange is alive: the control's state is being set by code.
    bool codeChanging() const { return blockDepth_ > 0; }
    // While alive, every handler connected through connect() is blocked.
    class CodeChange {
      public:
        explicit CodeChange(TControl& c);
        ~CodeChange();
        CodeChange(const CodeChange&) = delete;
        CodeChange& operator=(const CodeChange&) = delete;

      private:
        TControl& c_;
    };

    // Widgets that receive font and colours; derived classes may add more (e.g. the entry of a
    // combo box).
    virtual void applyStyle();
    std::vector<GtkWidget*> styleTargets_;
    // Width of the frame drawn around the widgets' content in pixels (-1: the theme's).
    int frameThickness_ = -1;
    // A field that nothing can be typed into draws no text cursor.
    bool cursorHidden_ = false;

    // Raises an event through the application's dispatcher.
    void raise(const TNotifyEvent& e);

    virtual void onClickFromWidget();
    virtual void onDblClickFromWidget();

  private:
    static gboolean buttonPressThunk(GtkWidget*, GdkEventButton*, gpointer);
    static gboolean buttonReleaseThunk(GtkWidget*, GdkEventButton*, gpointer);
    static gboolean motionThunk(GtkWidget*, GdkEventMotion*, gpointer);
    static gboolean leaveThunk(GtkWidget*, GdkEventCrossing*, gpointer);
    // The child drawn on this control's window at (x, y) of `window` (`w`'s), topmost first.
    TControl* drawnChildAt(GtkWidget* w, GdkWindow* window, double x, double y) const;
    // Shows the hand cursor over the children drawn on this control's window that want it.
    void watchHandCursors();

    friend class TWinControl;
    friend class TForm;
    void detach();

    struct Connection {
        gpointer instance;
        gulong id;
    };
    std::vector<Connection> connections_;
    std::vector<Connection> plumbing_;
    int blockDepth_ = 0;

    TWinControl* parent_ = nullptr;
    GtkWidget* widget_ = nullptr;
    GtkWidget* content_ = nullptr;
    int left_ = 0, top_ = 0, width_ = -1, height_ = -1;
    bool visible_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    bool doublePressed_ = false;
    bool consumeClicks_ = true;
    // The widget whose clicks connectClicks() routes, and what took the last press on it.
    GtkWidget* clickWidget_ = nullptr;
    TControl* pressTarget_ = nullptr;
    bool watchingCursors_ = false;
    std::string hint_;
    TColor color_ = clDefault;
    TColor fontColor_ = clDefault;
    TFont font_;
    bool fontSet_ = false;
    bool handCursor_ = false;
    bool joined_ = false;
    bool building_ = false;
};

// A control that holds other controls in a GtkFixed client area.
class TWinControl : public TControl {
  public:
    // The GtkFixed that children are placed in.
    GtkWidget* ClientArea() const {
        buildNow();
        return client_;
    }
    // Offset of the client area's origin from the control's own top-left corner.
    virtual int ClientOffsetX() const { return 0; }
    virtual int ClientOffsetY() const { return 0; }
    const std::vector<TControl*>& Children() const { return children_; }
    // The order in which Tab moves the keyboard focus through these children (by default
    // the toolkit's, by position); children not named are passed over.
    void setTabOrder(const std::vector<TControl*>& order);
    // As setTabOrder, but the children not named follow, in the order they were made.
    void setTabOrderFirst(const std::vector<TControl*>& order);

  protected:
    explicit TWinControl(TWinControl* parent) : TControl(parent) {}
    void setClientArea(GtkWidget* fixed) { client_ = fixed; }
    // Builds the widgets that the controls below wait to build until their window is shown.
    void buildLateWidgets();

  private:
    friend class TControl;
    void applyTabOrder();
    // Builds the children made before `child` (all of them for a child not among them yet).
    void buildChildrenBefore(const TControl* child);
    GtkWidget* client_ = nullptr;
    std::vector<TControl*> children_;
    // How many of the first children are known to be built.
    std::size_t builtPrefix_ = 0;
    std::vector<TControl*> tabOrder_;
    bool othersFollow_ = false;
    // A child has built its widget since the tab order was handed to the toolkit.
    bool tabOrderStale_ = false;
};

} // namespace plat
