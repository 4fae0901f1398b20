#pragma once
// The controls that hold one value or none: containers, texts, the edit, the check box, buttons,
// pictures, shapes and range controls (the controls with a list of items are in ListControls.h).
// Events raised by user actions run through Application::dispatch. Changes made by code raise
// nothing, except where noted (check box state, edit text, track bar position, spin edit value).

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/ControlBase.h"
#include "Platform/GObjectRef.h"

namespace plat {

// A plain container (GtkEventBox around a GtkFixed); children at (0,0) = its top-left corner.
class TPanel : public TWinControl {
  public:
    explicit TPanel(TWinControl* parent);
    const char* ClassName() const override { return "TPanel"; }

  private:
    void buildWidget() override;
};

// A frame with a caption. Children are placed relative to its client area, which starts
// ClientOffsetX() = 2 pixels right of and ClientOffsetY() = 15 pixels below the box's top-left
// corner (the caption line); they may have negative positions but must lie inside the box.
class TGroupBox : public TWinControl {
  public:
    explicit TGroupBox(TWinControl* parent);
    const char* ClassName() const override { return "TGroupBox"; }
    int ClientOffsetX() const override { return 2; }
    int ClientOffsetY() const override { return 15; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    void SetBounds(int left, int top, int width, int height) override;
    void setColor(TColor color) override;

  private:
    void buildWidget() override;
    void showCaption();
    void showBackground();
    std::string caption_;
    GtkWidget* frame_ = nullptr;
    GtkWidget* label_ = nullptr;
};

// A text; size -1 makes it as large as its text (auto-size).
class TLabel : public TControl {
  public:
    explicit TLabel(TWinControl* parent);
    const char* ClassName() const override { return "TLabel"; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    // 0 left, 0.5 centred, 1 right.
    void setAlignment(float xalign);
    void setColor(TColor color) override;

  private:
    void buildWidget() override;
    // Drawn on its parent's window, unless a control made before it lies over part of it.
    bool drawnOnParent() const override { return !ownWindow_; }
    static gboolean paintBackgroundThunk(GtkWidget*, GdkEventExpose*, gpointer);
    bool ownWindow_ = false;
    std::string caption_;
    float xalign_ = 0;
    GtkWidget* label_ = nullptr;
};

class TStaticText : public TLabel {
  public:
    using TLabel::TLabel;
    const char* ClassName() const override { return "TStaticText"; }
};

// Single-line edit. OnChange runs on every change of the text, by the user or by code (not when
// code assigns the text it already has).
class TEdit : public TControl {
  public:
    explicit TEdit(TWinControl* parent);
    const char* ClassName() const override { return "TEdit"; }
    std::string Text() const;
    void setText(const std::string& text);
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // Characters the user can type; 0 = no limit.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int maxLength);
    // Bytes of UTF-8 the text holds at most, whoever puts it there (typing, pasting, code):
    // what does not fit is cut after the last whole character that does. 0 = no limit.
    // With a limit, the field also keeps what the user puts in to a beginning of what was
    // typed: once a typed or pasted character stays out, what is typed after it stays out too
    // (with the error bell), until the user deletes something, moves the cursor or leaves the
    // field; text typed or pasted over a selection that cannot go in leaves the selection as it
    // was; and a control character the user types or pastes (a line break, a tab) comes in as
    // a blank. Text set by code keeps its control characters. A key press or a paste that
    // changes the text raises OnChange once.
    int MaxBytes() const { return maxBytes_; }
    void setMaxBytes(int maxBytes) { maxBytes_ = maxBytes; }
    void setAlignment(float xalign);
    TNotifyEvent OnChange;

  private:
    static void changedThunk(GtkEditable*, gpointer);
    static void insertTextThunk(GtkEditable*, const gchar*, gint, gint*, gpointer);
    static void deleteTextThunk(GtkEditable*, gint, gint, gpointer);
    static gboolean keyPressThunk(GtkWidget*, GdkEventKey*, gpointer);
    static void pasteThunk(GtkEntry*, gpointer);
    static void pasteReceived(GtkClipboard*, const gchar*, gpointer);
    void paste(const std::string& text);
    // Raises OnChange when the text is not what it last reported.
    void reportChange();
    // Bytes of `text` (whole characters) that fit into the field at the cursor.
    std::size_t fitting(const std::string& text) const;
    void refuse();
    GtkWidget* entry_ = nullptr;
    bool readOnly_ = false;
    int maxLength_ = 0;
    int maxBytes_ = 0;
    std::string reported_;
    // Text put in by the edit itself, which the user's rules leave alone (as text set by code).
    bool ownChange_ = false;
    // A typed or pasted character stayed out: the rest of this run of typing stays out too.
    bool refusing_ = false;
    // Inside a key press or a paste, which reports its change once, at its end.
    int hold_ = 0;
    // What a key press or a paste deleted to put text in its place (at `at`, the selection from
    // `bound` to `cursor`), put back when nothing of the text goes in.
    struct Held {
        int at, cursor, bound;
        std::string text;
        bool refusing; // the run's state before the deletion
        bool restored = false;
    };
    std::optional<Held> held_;
    // Ends the key press or paste that hold_ counts: the selection put back, the change reported.
    void endHold();
    // A paste's text arrives later, maybe after the edit has gone: it asks this first.
    std::shared_ptr<TEdit*> self_ = std::make_shared<TEdit*>(this);
};

// OnChange runs whenever the checked state changes, by the user or by code; assigning the state
// it already has raises nothing.
class TCheckBox : public TControl {
  public:
    explicit TCheckBox(TWinControl* parent);
    const char* ClassName() const override { return "TCheckBox"; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    bool Checked() const { return checked_; }
    void setChecked(bool checked);
    TNotifyEvent OnChange;

  private:
    void buildWidget() override;
    void applyStyle() override;
    void showCaption();
    static void toggledThunk(GtkToggleButton*, gpointer);
    std::string caption_;
    GtkWidget* check_ = nullptr;
    GtkWidget* label_ = nullptr;
    bool checked_ = false;
};

// A push button. A button with a ModalResult sets it on its form when pressed (before OnClick).
class TButton : public TControl {
  public:
    explicit TButton(TWinControl* parent);
    const char* ClassName() const override { return "TButton"; }
    const std::string& Caption() const { return caption_; }
    virtual void setCaption(std::string caption);
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }
    // The default button is pressed by Enter, the cancel button by Escape.
    void setDefault(bool isDefault);
    void setCancel(bool isCancel);
    // Same as a user's press.
    void Click();

  protected:
    void buildWidget() override;
    // The picture beside the caption into the widget.
    virtual void showPicture();
    static void clickedThunk(GtkButton*, gpointer);
    void onClickFromWidget() override {}
    void onDblClickFromWidget() override {}
    GtkWidget* button_ = nullptr;
    GtkWidget* label_ = nullptr;
    GtkWidget* image_ = nullptr;
    std::string caption_;
    int modalResult_ = mrNone;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel };

// A button with a picture beside its caption. Kind OK / Cancel: the stock caption and picture,
// modal result 1 / 2, default / cancel button.
class TBitBtn : public TButton {
  public:
    explicit TBitBtn(TWinControl* parent);
    const char* ClassName() const override { return "TBitBtn"; }
    TBitBtnKind Kind() const { return kind_; }
    void setKind(TBitBtnKind kind);
    void setGlyph(GdkPixbuf* glyph);

  private:
    void showPicture() override;
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    // The picture: a stock one (OK, Cancel) or a glyph.
    const char* stock_ = nullptr;
    GObjectRef<GdkPixbuf> glyph_;
};

// A flat button that can stay down. Buttons of one parent with the same non-zero GroupIndex have
// at most one down; with AllowAllUp the down one can be released. A user's click changes Down
// before OnClick runs; setting Down from code raises nothing. GroupIndex 0: never stays down.
class TSpeedButton : public TControl {
  public:
    explicit TSpeedButton(TWinControl* parent);
    const char* ClassName() const override { return "TSpeedButton"; }
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int index) { groupIndex_ = index; }
    bool AllowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allow) { allowAllUp_ = allow; }
    bool Down() const { return down_; }
    void setDown(bool down);
    void setFlat(bool flat);
    void setCaption(const std::string& caption);
    // Pictures for the states up, disabled, pressed (while the mouse button is held) and down
    // (stays down). Missing ones fall back to `up`.
    void setGlyphs(GdkPixbuf* up, GdkPixbuf* disabled = nullptr, GdkPixbuf* pressed = nullptr,
                   GdkPixbuf* down = nullptr);
    // The picture the button shows now, by its state (null for none).
    GdkPixbuf* Glyph() const;
    void setEnabled(bool enabled) override;
    void setColor(TColor color) override;
    // Same as a user's click.
    void Click();

  private:
    void onClickFromWidget() override {}
    void onDblClickFromWidget() override {}
    void userClicked();
    void showState();
    void releaseGroup();
    static void toggledThunk(GtkToggleButton*, gpointer);
    static void pressedThunk(GtkButton*, gpointer);
    static void releasedThunk(GtkButton*, gpointer);
    static gboolean exposeThunk(GtkWidget*, GdkEventExpose*, gpointer);
    static GdkRectangle faceArea(GtkWidget* button);
    GtkWidget* button_ = nullptr;
    // Made with the first caption; until then the button paints its picture itself.
    GtkWidget* image_ = nullptr;
    GtkWidget* label_ = nullptr;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool pressing_ = false;
    GObjectRef<GdkPixbuf> glyphs_[4];
};

// A picture (GdkPixbuf), transparent, optionally stretched to the control's size.
class TImage : public TControl {
  public:
    explicit TImage(TWinControl* parent);
    const char* ClassName() const override { return "TImage"; }
    void setPicture(GdkPixbuf* picture);
    GdkPixbuf* Picture() const { return picture_.get(); }
    void setStretch(bool stretch);
    void SetBounds(int left, int top, int width, int height) override;

  private:
    void buildWidget() override;
    // Drawn on its parent's window, unless a control made before it lies over part of it.
    bool drawnOnParent() const override { return !ownWindow_; }
    void update();
    bool ownWindow_ = false;
    GtkWidget* image_ = nullptr;
    GObjectRef<GdkPixbuf> picture_;
    bool stretch_ = false;
};

enum class TShapeType { stRectangle, stEllipse };

// A filled rectangle with a 1-pixel pen, painted by its parent below the parent's other
// controls. It has no widget of its own (Widget() is null).
class TShape : public TControl {
  public:
    explicit TShape(TWinControl* parent);
    const char* ClassName() const override { return "TShape"; }
    void SetBounds(int left, int top, int width, int height) override;
    void setVisible(bool visible) override;
    TColor BrushColor() const { return brush_; }
    void setBrushColor(TColor color);
    TColor PenColor() const { return pen_; }
    void setPenColor(TColor color);
    void setShape(TShapeType shape);
    void Invalidate() override;

  private:
    // The shape's rectangle in the coordinates of the window it is painted on.
    GdkRectangle placeOnParent() const;
    // A shape takes the clicks on it, as a control of its own would: they do not reach the
    // parent.
    bool paintedAt(double x, double y) const override;
    void paint(cairo_t* cr) const;
    static gboolean paintShapesThunk(GtkWidget*, GdkEventExpose*, gpointer);
    TColor brush_ = clWhite;
    TColor pen_ = clBlack;
    TShapeType shape_ = TShapeType::stRectangle;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };

// An etched frame or line.
class TBevel : public TControl {
  public:
    explicit TBevel(TWinControl* parent);
    const char* ClassName() const override { return "TBevel"; }
    void setShape(TBevelShape shape);

  private:
    void buildWidget() override;
    static gboolean exposeThunk(GtkWidget*, GdkEventExpose*, gpointer);
    TBevelShape shape_ = TBevelShape::bsBox;
};

// Position always within Min..Max. OnChange runs at once whenever the position becomes a different
// value, by the user or by code (also when a new range moves it).
class TTrackBar : public TControl {
  public:
    explicit TTrackBar(TWinControl* parent);
    const char* ClassName() const override { return "TTrackBar"; }
    void setHorizontal(bool horizontal);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void setMin(int min);
    void setMax(int max);
    void setPosition(int position);
    void setPageSize(int pageSize);
    TNotifyEvent OnChange;

  private:
    void buildWidget() override;
    static void valueChangedThunk(GtkRange*, gpointer);
    static gboolean changeValueThunk(GtkRange*, GtkScrollType, gdouble, gpointer);
    void showOrientation();
    void applyRange();
    GtkWidget* scale_ = nullptr;
    bool horizontal_ = true;
    int min_ = 0, max_ = 10, position_ = 0, pageSize_ = 2;
};

// Whole-number spin edit. OnChange runs whenever Value changes, by the user or by code.
class TSpinEdit : public TControl {
  public:
    explicit TSpinEdit(TWinControl* parent);
    const char* ClassName() const override { return "TSpinEdit"; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void setRange(int min, int max);
    void setValue(int value);
    TNotifyEvent OnChange;

  private:
    void buildWidget() override;
    static void valueChangedThunk(GtkSpinButton*, gpointer);
    GtkWidget* spin_ = nullptr;
    int min_ = 0, max_ = 100, value_ = 0;
};

} // namespace plat
