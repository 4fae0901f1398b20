#pragma once
// The settings report as one HTML page, built without any display: a title with the file name,
// the global options, the external switches and one block per audio channel, in the current
// language. The report window reads the main window's option controls into TReportControls and
// hands the finished page to its HTML panel.

#include <string>
#include <string_view>

namespace yelk::report {

// What the page takes from the main window's option controls rather than from the settings:
// each list's selected position (-1 while none is selected) and each check box's state.
struct TReportControls {
    int rc5Code = -1;            // ComboBox3
    int brightness = -1;         // ComboBox6
    int displayColor = -1;       // ColorBox1
    int textRemainTime = -1;     // ComboBox8
    int volumeStep = -1;         // ComboBox2
    int volumeUnit = -1;         // ComboBox1
    int mutingDifference = -1;   // ComboBox5
    int encoderResolution = -1;  // ComboBox10
    int fade = -1;               // ComboBox7
    int memoryCount = -1;        // ComboBox14
    int standbyAfter = -1;       // ComboBox12
    int powerOffAfter = -1;      // ComboBox9
    int afterPowerOn = -1;       // ComboBox13
    bool fullOff = false;        // CheckBox3
    bool countdown = false;      // CheckBox4
    bool buttonLightOff = false; // CheckBox2
};

// The page of the last build; empty until the first.
extern std::string reportText;

// Rebuilds reportText from its head. The names, the switch bits and the channels come from
// `settings`, the words from its current language. A list without a selected item writes an
// empty value.
void fillpage(const TReportControls& controls);

// Appends the block of channel c (0 .. maxChannels - 1) to reportText.
void makeprogtext(int c);

// "Yes" or "No" in the current language.
std::string MakeBoolText(bool b);

// A name as page text: "&", "<", ">" and the double quote as character references, so that a
// name shows as typed and cannot add markup.
std::string HtmlEscaped(std::string_view text);

} // namespace yelk::report
