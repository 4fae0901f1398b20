#pragma once
// Reading and writing settings files. What the user must see goes through
// TSettingsView, which the main window implements; the file code knows no window.

#include <string>

namespace yelk {

class TSettingsView {
  public:
    virtual ~TSettingsView() = default;
    // A modal message box with a single OK button; returns when the user closed it.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // A read or write that failed; the text names the file and the reason.
    virtual void ShowFileError(const std::string& text) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // After a successful load: rebuild the channel list, show channel 0 and copy
    // every global option into its control.
    virtual void ShowLoadedSettings() = 0;
};

// The view that loaddata and savedata report to (not owned). Without one, reports
// go to standard error, which is what the display-free tools want.
void SetSettingsView(TSettingsView* view);

// Writes the settings as a 1024-byte file. The old file is replaced only once the
// new content is safely on disk, so a failed save leaves it as it was. Where it cannot be
// replaced but may be written, it is written in place, and a failure there puts back what
// was overwritten; the message tells whether that worked.
void savedata(const std::string& name);

// File names are raw bytes on Linux; messages, captions and the report show them converted
// to UTF-8 (bytes that are not are shown as U+FFFD).
std::string displayName(const std::string& name);

// Loads a settings file; a missing file (or an empty name) is silently ignored.
void loaddata(const std::string& name);

} // namespace yelk
