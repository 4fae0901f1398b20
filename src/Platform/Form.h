#pragma once
// A form: a top-level GtkWindow whose client area is a GtkFixed. A form owns its controls; a
// derived form class creates them in its constructor with add<>().

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Platform/ControlBase.h"
#include "Platform/GObjectRef.h"

namespace plat {

class TButton;

enum class TBorderStyle {
    bsDialog,   // fixed size, close box only (dialog type hint)
    bsSingle,   // fixed size, close box only (normal window)
    bsSizeable, // the user may resize it; close box only
};

enum class TPosition {
    poDesigned,     // Left/Top as set
    poScreenCenter, // centred on the screen when first shown
};

class TForm : public TWinControl {
  public:
    const char* ClassName() const override { return "TForm"; }
    // Creates the hidden window. Its client area is clientWidth x clientHeight pixels.
    TForm(std::string name, int clientWidth, int clientHeight,
          TBorderStyle border = TBorderStyle::bsDialog,
          TPosition position = TPosition::poScreenCenter);
    ~TForm() override;

    GtkWindow* Window() const { return GTK_WINDOW(window_); }

    // Creates a control of class C (constructor C(TWinControl* parent)) in `parent` (the form or
    // one of its panels / group boxes). Width or height -1: natural size.
    template <class C>
    C& add(TWinControl& parent, std::string name, int left, int top, int width = -1,
           int height = -1) {
        static_assert(std::is_base_of_v<TControl, C>);
        auto owned = std::make_unique<C>(&parent);
        C& ref = *owned;
        ref.setName(std::move(name));
        ref.SetBounds(left, top, width, height);
        components_.push_back(std::move(owned));
        indexName(ref);
        return ref;
    }

    // The component of this form with that name, letter case ignored; nullptr when none.
    TControl* FindComponent(const std::string& name) const;
    template <class C> C* FindAs(const std::string& name) const {
        return dynamic_cast<C*>(FindComponent(name));
    }

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    void setIcon(GdkPixbuf* icon);
    // Besides the close box, the frame may offer minimising and maximising (set before the
    // form is first shown).
    void setBorderIcons(bool minimize, bool maximize) {
        minimizeIcon_ = minimize;
        maximizeIcon_ = maximize;
    }

    // Client size. For a resizable form these follow the user's resizing.
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);
    // Window position on the screen (the frame's top-left corner, as the window manager reports).
    void setPosition(int left, int top);
    // Where the frame's top-left corner is now, wherever the user or the window manager put it.
    void GetScreenPosition(int& left, int& top) const;
    void SetBounds(int left, int top, int width, int height) override;

    // Show() / Hide() / setVisible() (inherited) show the form non-modally (OnShow runs when it
    // becomes visible) and hide it. A modal form hidden this way ends its modal loop (result
    // mrCancel unless a result is already set), and OnClose runs.
    void setVisible(bool visible) override;

    // Shows the form modally and runs a nested loop until it closes. Returns the modal result:
    // mrOK (1), mrCancel (2; also the close box and Close()), or whatever was set.
    int ShowModal();
    bool IsModal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    // Setting a non-zero result on a modal form closes it.
    void setModalResult(int result);

    // Closes the form: OnClose runs (it may keep the form open with caNone), then the form hides.
    // Closing the main form ends Application::run().
    void Close();

    // Enter presses the default button, Escape the cancel button (set by TButton::setDefault /
    // setCancel).
    void setDefaultButton(TButton* b) { defaultButton_ = b; }
    void setCancelButton(TButton* b) { cancelButton_ = b; }
    TButton* DefaultButton() const { return defaultButton_; }
    TButton* CancelButton() const { return cancelButton_; }

    TNotifyEvent OnShow;   // each time the form becomes visible
    TCloseEvent OnClose;   // on every way of closing
    TNotifyEvent OnResize; // the client area changed its size

  private:
    friend class TControl;
    static gboolean deleteThunk(GtkWidget*, GdkEvent*, gpointer);
    static gboolean keyThunk(GtkWidget*, GdkEventKey*, gpointer);
    static void sizeThunk(GtkWidget*, GtkAllocation*, gpointer);
    static void realizeThunk(GtkWidget*, gpointer);
    static gboolean mainMappedThunk(GtkWidget*, GdkEvent*, gpointer);

    GtkWidget* window_ = nullptr;
    GtkWidget* box_ = nullptr; // event box behind the client area (background colour)
    std::vector<std::unique_ptr<TControl>> components_;
    // The components by name in lower case, the first of a name only: windows look their
    // controls up by name many times as they start.
    std::unordered_map<std::string, TControl*> byName_;
    void indexName(TControl& c);
    std::string caption_;
    TBorderStyle border_;
    TPosition position_;
    int clientWidth_, clientHeight_;
    bool minimizeIcon_ = false;
    bool maximizeIcon_ = false;
    bool shownOnce_ = false;
    bool modal_ = false;
    int modalResult_ = mrNone;
    GMainLoop* loop_ = nullptr;
    TButton* defaultButton_ = nullptr;
    TButton* cancelButton_ = nullptr;
    GObjectRef<GdkPixbuf> icon_;
};

} // namespace plat
