#pragma once
// The settings report as one HTML page, built without any display: a title with the file name,
// the global options, the external switches and one block per audio channel, in the current
// language. The option values come from the main window's option controls, which the page reads
// through TOptionControls; the report window hands the finished page to its HTML panel.

#include <string>
#include <string_view>

#include "SettingsFile/GlobalOptions.h"

namespace yelk::report {

// What the page reads of the main window: the position each option's control shows, rather
// than the stored value. The main window implements it; the page knows no control.
class TOptionControls {
  public:
    virtual ~TOptionControls() = default;
    // The selected item of the option's list (-1 while none is selected); for a check box 1
    // while it is checked, else 0.
    virtual int ShownPosition(TOption option) const = 0;
};

// The page of the last build; empty until the first.
extern std::string reportText;

// Rebuilds reportText from its head. Each option line is the option's report line
// (globalOptions) with the item its control shows; the names, the switch bits and the channels
// come from `settings`, the words from its current language. A list without a selected item
// writes an empty value.
void fillpage(const TOptionControls& controls);

// Appends the block of channel c (0 .. maxChannels - 1) to reportText.
void makeprogtext(int c);

// "Yes" or "No" in the current language.
std::string MakeBoolText(bool b);

// A name as page text: "&", "<", ">" and the double quote as character references, so that a
// name shows as typed and cannot add markup.
std::string HtmlEscaped(std::string_view text);

} // namespace yelk::report
