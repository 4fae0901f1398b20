/*
 * Builds the settings report as one HTML string in reportText. fillpage clears it and then fills
 * it by walking pageSteps in order. Each step is fixed markup, a phrase in the language from the
 * settings, an option's line whose value comes from the item its control shows, or a section built
 * in code. The sections are the file name, the memory lines, the switch lines, the channel count
 * and one block per audio channel from makeprogtext. Every helper appends to the same global
 * string, so a refill replaces the page, and a direct makeprogtext call adds to whatever is
 * already there.
 */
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

// Read from the settings at each call, so a refill after a language change gives the new
// language's texts.
int language() {
    return settings.deviceOptions.language;
}

std::string_view text(TPhrase p) {
    return phrase(p, language());
}

// The parts of the page that are more than one piece: built in code below.
enum class Section { fileName, memoryLines, switchLines, channelCount, channelBlocks };

// One piece of the page: fixed text, a phrase, an option's line, or a section.
struct Piece {
    // Only the field that matches kind is read; the builders below leave the others at their
    // defaults.
    enum Kind { fixed, phraseText, optionLine, section } kind;
    std::string_view fixedText{};
    TPhrase phrase{};
    TOption option{};
    Section part{};
};

constexpr Piece T(std::string_view s) {
    return {.kind = Piece::fixed, .fixedText = s};
}
constexpr Piece P(TPhrase p) {
    return {.kind = Piece::phraseText, .phrase = p};
}
// The option's report line, with the item its control shows.
constexpr Piece O(TOption option) {
    return {.kind = Piece::optionLine, .option = option};
}
constexpr Piece S(Section part) {
    return {.kind = Piece::section, .part = part};
}

using Ph = TPhrase;
using Op = TOption;

// The page, piece by piece in page order, one step a row.
// clang-format off
constexpr Piece pageSteps[] = {
    // 1-5: head, body and title line; the rest of the page is in font size 1.
    T("<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" /></head>"),
    T("<body>"),
    T("<font size=\"5\">"),
    P(Ph::configuration), T(": "), S(Section::fileName), T("<br></font>"),
    T("<br><font size=\"1\">"),
    // 6-8: remote control
    T("<b>"), P(Ph::remoteControl), T(":</b> "), T("<br>"),
    O(Op::rc5Address),
    T("<br>"),
    // 9-13: display
    T("<b>"), P(Ph::display), T(":</b> "), T("<br>"),
    O(Op::brightness), O(Op::displayColor), O(Op::textRemainTime),
    T("<br>"),
    // 14-20: volume
    T("<b>"), P(Ph::volume), T(": </b><br>"),
    O(Op::volumeStep), O(Op::volumeUnit), O(Op::mutingDifference), O(Op::encoderResolution),
    O(Op::fadeMode),
    T("<br>"),
    // 21-24: volume memories
    T("<b>"), P(Ph::volumeMemory), T(": </b><br>"),
    O(Op::memoryCount),
    S(Section::memoryLines),
    T("<br>"),
    // 25-30: energy
    T("<b>"), P(Ph::energy), T(": </b><br>"),
    O(Op::standbyAfter), O(Op::fullOff), O(Op::countdown),
    O(Op::powerOffAfter),
    O(Op::afterPowerOn),
    O(Op::buttonLightOff),
    T("<br>"),
    // 31-33: external switches
    T("<b>"), P(Ph::parameter), T(" "), P(Ph::outputs), T(" "), P(Ph::global), T(": </b><br>"),
    S(Section::switchLines),
    T("<br>"),
    // 34-36: audio channels
    T("<b><u>"), P(Ph::quantity), T(" "), P(Ph::audioChannels), T(": "), S(Section::channelCount),
        T("</u></b>"), T("<br>"),
    S(Section::channelBlocks),
    T("</body></html>"),
};
// clang-format on

void append(std::string_view s) {
    reportText += s;
}
// Counts and channel numbers come here; an int argument picks this overload, since an int does not
// convert to string_view.
void append(std::int64_t n) {
    reportText += std::to_string(n);
}

// The lists' items as the controls list them: the muting items in the unit shown.
TItemContext itemContext(const TOptionControls& controls) {
    // Built anew for each item line, from the current language, the shown volume-unit position and
    // whether the debug level is nonzero.
    return {.language = language(),
            .unitPosition = controls.ShownPosition(TOption::volumeUnit),
            .debug = settings.deviceOptions.debugLevel != 0};
}

// lead + " " + label + " = " + value + end. A control without a selected item has no value
// to show: the value is left empty (not "-1" or "0").
void appendOptionLine(TOption option, const TOptionControls& controls) {
    const TGlobalOption& o = globalOption(option);
    const TReportLine& line = o.report;
    if (line.lead) {
        append(text(*line.lead));
        append(" ");
    }
    append(text(line.label));
    append(" = ");
    // The value comes from the position the control shows, not from the settings. For yesNo only
    // position 1 gives yes, so -1 (no selection) reads as no; a number line whose ItemValue is
    // empty appends nothing.
    const int position = controls.ShownPosition(option);
    switch (line.value) {
    case TReportLine::none:
        break;
    case TReportLine::item:
        append(ItemText(o, itemContext(controls), position));
        break;
    case TReportLine::number:
        if (const auto value = ItemValue(o, position)) append(*value);
        break;
    case TReportLine::yesNo:
        append(MakeBoolText(position == 1));
        break;
    }
    append(line.end);
}

void appendSwitchLines() {
    const TDeviceOptions& o = settings.deviceOptions;
    // The four external switches, k 1..4, with their names at k-1; each of the three flag bytes
    // holds one bit per switch, read through switchBit.
    for (int k = 1; k <= 4; ++k) {
        const auto bit = [k](std::uint8_t bits) { return switchBit(bits, k); };
        append(HtmlEscaped(settings.switchName[k - 1].view()));
        append(": ");
        append(text(Ph::switchingPoint));
        append(" = ");
        append(text(bit(o.switchPhase) ? Ph::max : Ph::zero));
        append(", ");
        append(text(Ph::offAtStandby));
        append("  = ");
        append(MakeBoolText(bit(o.switchOffAtStandby)));
        append(", ");
        append(text(Ph::offAtOff));
        append("  = ");
        append(MakeBoolText(bit(o.switchOffAtOff)));
        append("<br>");
    }
}

void appendSection(Section part, const TOptionControls& controls) {
    switch (part) {
    case Section::fileName:
        append(HtmlEscaped(displayName(currentFileName)));
        break;
    case Section::memoryLines: {
        // As many as the count list shows.
        const int count =
            ItemValue(globalOption(Op::memoryCount), controls.ShownPosition(Op::memoryCount))
                .value_or(0);
        for (int i = 1; i <= count; ++i) {
            append(text(Ph::memory));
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
        // Channels are numbered from 0 on the page, because makeprogtext prints c as it is.
        for (int c = 0; c < settings.deviceOptions.channelCount; ++c)
            makeprogtext(c);
        break;
    }
}

// --- channel blocks ---

struct Zone {
    // Which of the channel's three routing tables the zone reads; its index runs 1..7, one entry
    // per input.
    TIndexed<std::uint8_t, 1, 7> TAudioChannel::*inputs;
    std::string_view separator;
    TPhrase colour;
};
constexpr std::array<Zone, 3> zones{{
    {&TAudioChannel::inputToRed, "", Ph::red},
    {&TAudioChannel::inputToGreen, ", ", Ph::green},
    {&TAudioChannel::inputToYellow, ", ", Ph::yellow},
}};

struct Output {
    std::int32_t TAudioChannel::*attenuation;
    TPhrase colour;
    int side; // leftText or rightText
};
constexpr std::array<Output, 6> outputs{{
    {&TAudioChannel::attAL, Ph::red, leftText},
    {&TAudioChannel::attAR, Ph::red, rightText},
    {&TAudioChannel::attBL, Ph::green, leftText},
    {&TAudioChannel::attBR, Ph::green, rightText},
    {&TAudioChannel::attCL, Ph::yellow, leftText},
    {&TAudioChannel::attCR, Ph::yellow, rightText},
}};

struct Bridge {
    int flag; // the second flag of the zone's pair
    TPhrase colour;
};
constexpr std::array<Bridge, 3> bridges{{{1, Ph::red}, {3, Ph::green}, {5, Ph::yellow}}};

// The zone's input: each routed input replaces the text, so the highest-numbered one shows.
std::string zoneText(const TAudioChannel& channel, const Zone& zone) {
    std::string part;
    // Example: green routed from inputs 2 and 5, with gain 4 on input 5, gives ", " + the green
    // phrase + "=IN5(-4dB)"; the text for input 2 is overwritten.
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
    // Zero keeps the switch as it is, a positive value turns it on and a negative one off. A
    // magnitude above 1 adds a delay of magnitude minus 1 seconds, so -3 gives off after 2s.
    s += text(action == 0 ? Ph::noChange : action > 0 ? Ph::on : Ph::off);
    const int magnitude = std::abs(static_cast<int>(action));
    if (magnitude > 1)
        s += " " + std::string(text(Ph::after)) + " " + std::to_string(magnitude - 1) + "s";
    return s;
}

} // namespace

// Escapes the four characters that would break markup or a double-quoted attribute; a single quote
// passes through. The reserve is only a lower bound, since each escape lengthens the string.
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

void fillpage(const TOptionControls& controls) {
    // Clearing first makes each call rebuild the whole page rather than add a second copy after
    // the first.
    reportText.clear();
    for (const Piece& p : pageSteps) {
        switch (p.kind) {
        case Piece::fixed:
            append(p.fixedText);
            break;
        case Piece::phraseText:
            append(text(p.phrase));
            break;
        case Piece::optionLine:
            appendOptionLine(p.option, controls);
            break;
        case Piece::section:
            appendSection(p.part, controls);
            break;
        }
    }
}

// Appends the block of channel c without clearing: a heading with its name, the active inputs per
// zone, the attenuated outputs, the bridged zones and the four switch actions.
void makeprogtext(int c) {
    const TAudioChannel& channel = settings.audioChannels[c];

    append("<b>");
    append(text(Ph::audioChannel));
    append(" ");
    append(c);
    append(" (");
    append(HtmlEscaped(channel.channelName.view()));
    append("):");
    append("</b><br>");

    std::array<std::string, 3> parts;
    for (std::size_t z = 0; z < zones.size(); ++z)
        parts[z] = zoneText(channel, zones[z]);
    // When no zone has a routed input, a single none word stands for all three zones.
    if (parts[0].empty() && parts[1].empty() && parts[2].empty())
        parts[0] = word(noneText, language());
    append(text(Ph::activeInputs));
    append(": ");
    for (const std::string& part : parts)
        append(part);
    append("<br>");

    std::string outputList;
    // Only outputs with nonzero attenuation are listed, each as colour-side=NdB followed by a
    // space; when there are none, the none word is shown.
    for (const Output& o : outputs) {
        const std::int32_t att = channel.*o.attenuation;
        if (att == 0) continue;
        outputList += std::string(text(o.colour)) + "-" + std::string(word(o.side, language())) +
                      "=" + std::to_string(att) + "dB ";
    }
    if (outputList.empty()) outputList = word(noneText, language());
    append(text(Ph::attenuation));
    append(" ");
    append(text(Ph::outputs));
    append(": ");
    append(outputList);
    append("<br>");

    std::string bridged;
    // Each bridged zone is named by its colour followed by a space; the none word appears when no
    // flag is set.
    for (const Bridge& b : bridges)
        if (channel.bridged[b.flag]) bridged += std::string(text(b.colour)) + " ";
    if (bridged.empty()) bridged = word(noneText, language());
    append(text(Ph::exInOutBridged));
    append(": ");
    append(bridged);
    append("<br>");

    append(text(Ph::externalSwitches));
    append(": <br>");
    // switchAction is read at indices 1..4, the same numbering as the switch names at k-1.
    for (int k = 1; k <= 4; ++k) {
        append(switchText(k, channel.switchAction[k]));
        append("<br>");
    }
    append("<br>");
}

} // namespace yelk::report
