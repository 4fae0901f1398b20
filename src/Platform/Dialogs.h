#pragma once
// File dialogs and message boxes. All run modally (a nested loop) and call Application's test
// seam once shown.

#include <gtk/gtk.h>

#include <string>

#include "Platform/Types.h"

namespace plat {

class TForm;

// Common part of the open and save dialogs (GtkFileChooserDialog).
class TFileDialog {
  public:
    explicit TFileDialog(TForm* owner) : owner_(owner) {}
    virtual ~TFileDialog() = default;
    // "Name (*.a)|*.a|All (*.*)|*.*": pairs of a shown name and a ';'-separated pattern list.
    // The first filter is selected. Empty: no filter.
    std::string Filter;
    // Added to a chosen name without extension (".kfg"); empty: nothing is added. The open dialog
    // opens a file that exists under the name as chosen, so a pick opens what was picked; it adds
    // the extension only when no file has that name and the one with the extension exists.
    std::string DefaultExt;
    // Preset before Execute (its folder is opened, its name offered); the chosen file after.
    std::string FileName;
    std::string Title;
    // Runs the dialog; true when the user chose a file (FileName holds it).
    virtual bool Execute() = 0;

  protected:
    bool run(bool save);
    TForm* owner_;
};

// The chosen file must exist.
class TOpenDialog : public TFileDialog {
  public:
    using TFileDialog::TFileDialog;
    bool Execute() override { return run(false); }
};

// Asks before overwriting an existing file.
class TSaveDialog : public TFileDialog {
  public:
    using TFileDialog::TFileDialog;
    bool Execute() override { return run(true); }
};

// A modal message dialog (OK button; none for a question) whose text wraps, long words
// included, so that it never grows wider than the screen; a text too tall for half the screen
// loses the middle of the file name in it (its quoted part, else its longest line), and the
// middle of the whole text when that is not enough. Text that is not UTF-8 is repaired.
GtkWidget* newMessageDialog(GtkWindow* parent, GtkMessageType type, const std::string& text);

// Message box buttons; only a single OK button is offered.
constexpr int MB_OK = 0;
constexpr int IDOK = 1;

// A modal message box with `caption` as title and one OK button; returns IDOK.
int MessageBox(const std::string& text, const std::string& caption, int buttons = MB_OK);

} // namespace plat
