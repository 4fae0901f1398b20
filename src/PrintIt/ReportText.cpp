#include "PrintIt/ReportText.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsFile.h"

namespace yelk::report {

std::string reportText;

namespace {

int language() {
    return settings.deviceOptions.language;
}

std::string_view text(int phraseNumber) {
    return phrase(phraseNumber, language());
}

// The parts of the page that are more than one piece: built in code below.
enum class Section { fileName, muting, memoryLines, switchLines, channelCount, channelBlocks };

// One piece of the page: fixed text, a phrase, or a value of the option controls.
struct Piece {
    enum Kind { fixed, phraseText, listEntry, valueEntry, position, yesNo, section } kind;
    std::string_view fixedText{};
    int number = 0;   // phrase number; first entry of a value list; offset
    TItemList list{}; // listEntry
    int TReportControls::*index = nullptr;
    bool TReportControls::*check = nullptr;
    Section part{};
};

constexpr Piece T(std::string_view s) {
    return {.kind = Piece::fixed, .fixedText = s};
}
constexpr Piece P(int p) {
    return {.kind = Piece::phraseText, .number = p};
}
// Item i of a per-language list, i being the control's selected position.
constexpr Piece L(int TReportControls::*index, TItemList list) {
    return {.kind = Piece::listEntry, .list = list, .index = index};
}
// Item i of a language-free value list.
constexpr Piece V(int TReportControls::*index, int first) {
    return {.kind = Piece::valueEntry, .number = first, .index = index};
}
// The selected position itself, plus an offset, as a number.
constexpr Piece N(int TReportControls::*index, int offset) {
    return {.kind = Piece::position, .number = offset, .index = index};
}
constexpr Piece B(bool TReportControls::*check) {
    return {.kind = Piece::yesNo, .check = check};
}
constexpr Piece S(Section part) {
    return {.kind = Piece::section, .part = part};
}

using C = TReportControls;

// The page, piece by piece in page order, one step a row.
// clang-format off
constexpr Piece pageSteps[] = {
    // 1-5: head, body and title line; the rest of the page is in font size 1.
    T("<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" /></head>"),
    T("<body>"),
    T("<font size=\"5\">"),
    P(62), T(": "), S(Section::fileName), T("<br></font>"),
    T("<br><font size=\"1\">"),
    // 6-8: remote control
    T("<b>"), P(9), T(":</b> "), T("<br>"),
    P(39), T(" = "), N(&C::rc5Code, 0), T("<br>"),
    T("<br>"),
    // 9-13: display
    T("<b>"), P(5), T(":</b> "), T("<br>"),
    P(24), T(" = "), L(&C::brightness, brightnessItems), T("<br>"),
    P(25), T(" = "), L(&C::displayColor, colorItems), T("<br>"),
    P(26), T(" = "), L(&C::textRemainTime, textTimeItems), T("<br>"),
    T("<br>"),
    // 14-20: volume
    T("<b>"), P(6), T(": </b><br>"),
    P(19), T(" = "), V(&C::volumeStep, volumeStepItems), T("<br>"),
    P(20), T(" = "), L(&C::volumeUnit, volumeUnitItems), T("<br>"),
    P(21), T(" = "), S(Section::muting), T("<br>"),
    P(22), T(" = "), V(&C::encoderResolution, encoderResolutionItems), T("<br>"),
    P(23), T(" = "), L(&C::fade, fadeItems), T("<br>"),
    T("<br>"),
    // 21-24: volume memories
    T("<b>"), P(51), T(": </b><br>"),
    P(17), T(" "), P(50), T(" = "), N(&C::memoryCount, 1), T("<br>"),
    S(Section::memoryLines),
    T("<br>"),
    // 25-30: energy
    T("<b>"), P(3), T(": </b><br>"),
    P(27), T(" = "), L(&C::standbyAfter, timerItems), T(", "),
        P(46), T(" = "), B(&C::fullOff), T(", "), P(47), T(" = "), B(&C::countdown), T("<br>"),
    P(33), T(" = "), L(&C::powerOffAfter, timerItems), T("<br>"),
    P(32), T(" = "), L(&C::afterPowerOn, powerOnItems), T("<br>"),
    P(28), T(" "), P(45), T(" = "), B(&C::buttonLightOff), T("<br>"),
    T("<br>"),
    // 31-33: external switches
    T("<b>"), P(34), T(" "), P(81), T(" "), P(35), T(": </b><br>"),
    S(Section::switchLines),
    T("<br>"),
    // 34-36: audio channels
    T("<b><u>"), P(17), T(" "), P(8), T(": "), S(Section::channelCount), T("</u></b>"), T("<br>"),
    S(Section::channelBlocks),
    T("</body></html>"),
};
// clang-format on

void append(std::string_view s) {
    reportText += s;
}
void append(std::int64_t n) {
    reportText += std::to_string(n);
}

// A control without a selected item has no value to show.
std::string_view item(TItemList list, int i) {
    return i < 0 ? std::string_view{} : listItem(list, language(), i);
}
std::string_view value(int first, int i) {
    return i < 0 ? std::string_view{} : valueItem(first, i);
}

void appendSwitchLines() {
    const TDeviceOptions& o = settings.deviceOptions;
    for (int k = 1; k <= 4; ++k) {
        const auto bit = [k](std::uint8_t bits) { return (bits >> (k - 1) & 1) != 0; };
        append(HtmlEscaped(settings.switchName[k - 1].view()));
        append(": ");
        append(text(36));
        append(" = ");
        append(text(bit(o.switchPhase) ? 37 : 38));
        append(", ");
        append(text(12));
        append("  = ");
        append(MakeBoolText(bit(o.switchOffAtStandby)));
        append(", ");
        append(text(11));
        append("  = ");
        append(MakeBoolText(bit(o.switchOffAtOff)));
        append("<br>");
    }
}

void appendSection(Section part, const TReportControls& controls) {
    switch (part) {
    case Section::fileName:
        append(HtmlEscaped(displayName(currentFileName)));
        break;
    case Section::muting: {
        // The unit shown decides the list: the first three units count in dB.
        const int first = controls.volumeUnit >= 3 ? mutingPercentItems : mutingDbItems;
        append(value(first, controls.mutingDifference));
        break;
    }
    case Section::memoryLines: {
        const int count = controls.memoryCount + 1;
        for (int i = 1; i <= count; ++i) {
            append(text(50));
            append(" ");
            append(i);
            append(": ");
            append(HtmlEscaped(settings.memoryName[i - 1].view()));
            append("<br>");
        }
        break;
    }
    case Section::switchLines:
        appendSwitchLines();
        break;
    case Section::channelCount:
        append(settings.deviceOptions.channelCount);
        break;
    case Section::channelBlocks:
        for (int c = 0; c < settings.deviceOptions.channelCount; ++c)
            makeprogtext(c);
        break;
    }
}

// --- channel blocks ---

struct Zone {
    TIndexed<std::uint8_t, 1, 7> TAudioChannel::*inputs;
    std::string_view separator;
    int colour; // phrase
};
constexpr std::array<Zone, 3> zones{{
    {&TAudioChannel::inputToRed, "", 64},
    {&TAudioChannel::inputToGreen, ", ", 65},
    {&TAudioChannel::inputToYellow, ", ", 66},
}};

struct Output {
    std::int32_t TAudioChannel::*attenuation;
    int colour; // phrase
    int side;   // leftText or rightText
};
constexpr std::array<Output, 6> outputs{{
    {&TAudioChannel::attAL, 64, leftText},
    {&TAudioChannel::attAR, 64, rightText},
    {&TAudioChannel::attBL, 65, leftText},
    {&TAudioChannel::attBR, 65, rightText},
    {&TAudioChannel::attCL, 66, leftText},
    {&TAudioChannel::attCR, 66, rightText},
}};

struct Bridge {
    int flag; // the second flag of the zone's pair
    int colour;
};
constexpr std::array<Bridge, 3> bridges{{{1, 64}, {3, 65}, {5, 66}}};

// The zone's input: each routed input replaces the text, so the highest-numbered one shows.
std::string zoneText(const TAudioChannel& channel, const Zone& zone) {
    std::string part;
    for (int n = 1; n <= 7; ++n) {
        if (!(channel.*zone.inputs)[n]) continue;
        part = std::string(zone.separator) + std::string(text(zone.colour)) + "=IN" +
               std::to_string(n);
        if (const std::int32_t gain = channel.inputGain[n]; gain != 0)
            part += "(-" + std::to_string(gain) + "dB)";
    }
    return part;
}

std::string switchText(int k, std::int8_t action) {
    std::string s = HtmlEscaped(settings.switchName[k - 1].view()) + " = ";
    s += text(action == 0 ? 74 : action > 0 ? 72 : 73);
    const int magnitude = std::abs(static_cast<int>(action));
    if (magnitude > 1) s += " " + std::string(text(71)) + " " + std::to_string(magnitude - 1) + "s";
    return s;
}

} // namespace

std::string HtmlEscaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::string MakeBoolText(bool b) {
    return std::string(word(b ? yesText : noText, language()));
}

void fillpage(const TReportControls& controls) {
    reportText.clear();
    for (const Piece& p : pageSteps) {
        switch (p.kind) {
        case Piece::fixed:
            append(p.fixedText);
            break;
        case Piece::phraseText:
            append(text(p.number));
            break;
        case Piece::listEntry:
            append(item(p.list, controls.*p.index));
            break;
        case Piece::valueEntry:
            append(value(p.number, controls.*p.index));
            break;
        case Piece::position:
            // Like the lists: no selected item, no value (not "-1" or "0").
            if (controls.*p.index >= 0) append(controls.*p.index + p.number);
            break;
        case Piece::yesNo:
            append(MakeBoolText(controls.*p.check));
            break;
        case Piece::section:
            appendSection(p.part, controls);
            break;
        }
    }
}

void makeprogtext(int c) {
    const TAudioChannel& channel = settings.audioChannels[c];

    append("<b>");
    append(text(7));
    append(" ");
    append(c);
    append(" (");
    append(HtmlEscaped(channel.channelName.view()));
    append("):");
    append("</b><br>");

    std::array<std::string, 3> parts;
    for (std::size_t z = 0; z < zones.size(); ++z)
        parts[z] = zoneText(channel, zones[z]);
    if (parts[0].empty() && parts[1].empty() && parts[2].empty())
        parts[0] = word(noneText, language());
    append(text(69));
    append(": ");
    for (const std::string& part : parts)
        append(part);
    append("<br>");

    std::string outputList;
    for (const Output& o : outputs) {
        const std::int32_t att = channel.*o.attenuation;
        if (att == 0) continue;
        outputList += std::string(text(o.colour)) + "-" + std::string(word(o.side, language())) +
                      "=" + std::to_string(att) + "dB ";
    }
    if (outputList.empty()) outputList = word(noneText, language());
    append(text(77));
    append(" ");
    append(text(81));
    append(": ");
    append(outputList);
    append("<br>");

    std::string bridged;
    for (const Bridge& b : bridges)
        if (channel.bridged[b.flag]) bridged += std::string(text(b.colour)) + " ";
    if (bridged.empty()) bridged = word(noneText, language());
    append(text(70));
    append(": ");
    append(bridged);
    append("<br>");

    append(text(10));
    append(": <br>");
    for (int k = 1; k <= 4; ++k) {
        append(switchText(k, channel.switchAction[k]));
        append("<br>");
    }
    append("<br>");
}

} // namespace yelk::report
