#pragma once
// A read-only panel that shows an HTML text (see HtmlText.h for the subset).

#include <string>

#include "Platform/ControlBase.h"
#include "Platform/HtmlText.h"

namespace plat {

class THtmlPanel : public TControl {
  public:
    explicit THtmlPanel(TWinControl* parent);
    const char* ClassName() const override { return "THtmlPanel"; }
    // Replaces the whole document and shows its top; the document already on screen is left as
    // it is, scrolled where the reader left it.
    void SetHtml(const std::string& html);
    const std::string& Html() const { return html_; }
    // The text shown (without styles).
    std::string Text() const;
    // Font size (points) of HTML size 3; the other sizes scale from it.
    void setDefaultFontSize(int points);
    // OnClick: a click into the text.

  private:
    void buildWidget() override;
    // Shows html_ in a buffer of its own, from its top.
    void render();
    void onDblClickFromWidget() override {}
    GtkWidget* view_ = nullptr;
    GtkTextBuffer* buffer_ = nullptr; // owned by view_
    std::string html_;
    bool rendered_ = false; // html_ is shown with the current font settings
    int defaultSize_ = 12;
};

} // namespace plat
