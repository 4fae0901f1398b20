// The settings report's page text, built without any display.
#include "PrintIt/ReportText.h"

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/Settings.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace yelk::report {
namespace {

// The page's lines: the text between line breaks.
std::vector<std::string> lines(const std::string& page) {
    // Splits at each "<br>" and keeps the text after the last one, so "a<br><br>" gives a, then
    // two empty lines.
    std::vector<std::string> out;
    std::size_t start = 0;
    // Four is the length of "<br>", so the next search starts right after the break.
    for (std::size_t at; (at = page.find("<br>", start)) != std::string::npos; start = at + 4)
        out.push_back(page.substr(start, at - start));
    out.push_back(page.substr(start));
    return out;
}

// The part of the page from `from` up to (not including) `to`.
std::string between(const std::string& page, const std::string& from, const std::string& to) {
    // The result starts with `from`, and `to` is searched only from there, so an earlier `to` is
    // skipped.
    const std::size_t a = page.find(from);
    const std::size_t b = page.find(to, a == std::string::npos ? 0 : a);
    // The marker matches no expected text, so a missing part fails the comparison and shows in its
    // message.
    if (a == std::string::npos || b == std::string::npos) return "<missing>";
    return page.substr(a, b - a);
}

std::size_t occurrences(const std::string& page, const std::string& what) {
    std::size_t n = 0;
    // Restarting one byte after a match counts overlapping matches: "aa" occurs twice in "aaa".
    for (std::size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1))
        ++n;
    return n;
}

// The option controls as positions: a control not listed shows no item (a check box: clear).
struct Shown : TOptionControls {
    std::map<TOption, int> positions;
    int ShownPosition(TOption option) const override {
        if (const auto it = positions.find(option); it != positions.end()) return it->second;
        // The fallback depends on the option's kind from globalOption: check boxes read 0, every
        // other control -1, which the page writes as an empty value.
        return globalOption(option).kind == TControlKind::checkBox ? 0 : -1;
    }
    // The map inserts a new option with position 0; the caller then assigns the real position.
    int& operator[](TOption option) { return positions[option]; }
};

class ReportText : public ::testing::Test {
  protected:
    void SetUp() override {
        // Zero-filling before SetDefaults leaves no field from an earlier test; the English memory
        // names give the texts Memory A to Memory H that the tests expect.
        ZeroFillModel();
        SetDefaults();
        settings.deviceOptions.language = english;
        for (int k = 0; k < 8; ++k)
            settings.memoryName[k] = listItem(defaultMemoryNames, english, k);
        reportText.clear();
    }
    void TearDown() override {
        // The model and the report text are shared with every test, so both are reset for the next
        // one.
        ZeroFillModel();
        reportText.clear();
    }

    // The option controls as they show the default settings.
    static Shown defaults() {
        Shown c;
        c.positions = {
            {TOption::rc5Address, 19},      {TOption::brightness, 2},
            {TOption::displayColor, 1},     {TOption::textRemainTime, 1},
            {TOption::volumeStep, 0},       {TOption::volumeUnit, 0},
            {TOption::mutingDifference, 2}, {TOption::encoderResolution, 3},
            {TOption::fadeMode, 1},         {TOption::memoryCount, 1},
            {TOption::standbyAfter, 0},     {TOption::powerOffAfter, 0},
            {TOption::afterPowerOn, 1},
        };
        return c;
    }

    static std::vector<std::string> block(int c) {
        // Cleared first so the lines hold only channel c's block, whatever makeprogtext does with
        // text already there.
        reportText.clear();
        makeprogtext(c);
        return lines(reportText);
    }
};

TEST_F(ReportText, ChannelBlockLineByLine) {
    // The expected switch lines rely on the default names AC OUT 1 to AC OUT 4.
    for (int k = 1; k <= 4; ++k)
        ASSERT_EQ(settings.switchName[k - 1].view(), "AC OUT " + std::to_string(k));
    TAudioChannel& ch = settings.audioChannels[2];
    // Starts the channel from a value-initialised TAudioChannel, so only the fields set below show
    // in the block.
    ch = TAudioChannel{};
    ch.channelName = "2 CD";
    ch.inputToRed[3] = 1;
    ch.inputToGreen[3] = 1;
    // The gain belongs to the input, so IN3 shows -6dB in both zones it feeds.
    ch.inputGain[3] = 6;
    ch.attAL = 6;
    ch.attAR = 6;
    // Bridging flags come in pairs per zone, 0 and 1 red, 2 and 3 green, 4 and 5 yellow; a zone is
    // listed only when both of its flags are set.
    ch.bridged[2] = 1;
    ch.bridged[3] = 1;
    // An action n above 0 reads On after n - 1 seconds, below 0 Off after -n - 1 seconds, and 0 no
    // change: 3 gives On after 2s, -1 gives Off with no delay.
    ch.switchAction[1] = 3;
    ch.switchAction[2] = -1;

    // The two empty lines are the pieces after the block's closing "<br><br>".
    EXPECT_EQ(block(2), (std::vector<std::string>{
                            "<b>Audio-Channel 2 (2 CD):</b>",
                            "Active input channels: red=IN3(-6dB), green=IN3(-6dB)",
                            "Attenuation outputs: red-Left=6dB red-Right=6dB ",
                            "ExIn/Out bridged: green ",
                            "External switches at GrivI: ",
                            "AC OUT 1 = On after 2s",
                            "AC OUT 2 = Off",
                            "AC OUT 3 = no change",
                            "AC OUT 4 = no change",
                            "",
                            "",
                        }));
}

TEST_F(ReportText, ChannelBlockRules) {
    // Each case edits channel 0 of fresh default settings and checks one line of its block by
    // index.
    struct Case {
        const char* what;
        std::function<void(TAudioChannel&)> edit;
        std::size_t line;
        const char* expected;
    };
    // Default channel 0 is named 0 Nix, routes no input, attenuates no output and has all six
    // bridging flags set. With inputs 2 and 5 both routed red, input 2's gain of 4 does not show,
    // because input 5 is the one named.
    const Case cases[] = {
        {"heading of channel 0", [](TAudioChannel&) {}, 0, "<b>Audio-Channel 0 (0 Nix):</b>"},
        {"no routed input", [](TAudioChannel&) {}, 1, "Active input channels: Not"},
        {"no attenuated output", [](TAudioChannel&) {}, 2, "Attenuation outputs: Not"},
        {"no bridging flag",
         [](TAudioChannel& c) {
             for (int f = 0; f < 6; ++f)
                 c.bridged[f] = 0;
         },
         3, "ExIn/Out bridged: Not"},
        {"only the first flag of each pair",
         [](TAudioChannel& c) {
             for (int f : {1, 3, 5})
                 c.bridged[f] = 0;
         },
         3, "ExIn/Out bridged: Not"},
        {"all three bridged", [](TAudioChannel&) {}, 3, "ExIn/Out bridged: red green yellow "},
        {"only green routed: its separator stands first",
         [](TAudioChannel& c) { c.inputToGreen[2] = 1; }, 1, "Active input channels: , green=IN2"},
        {"two inputs in one zone: the higher one shows",
         [](TAudioChannel& c) {
             c.inputToRed[2] = 1;
             c.inputToRed[5] = 1;
             c.inputGain[2] = 4;
         },
         1, "Active input channels: red=IN5"},
        {"yellow alone from input 7 with its attenuation",
         [](TAudioChannel& c) {
             c.inputToYellow[7] = 1;
             c.inputGain[7] = 20;
         },
         1, "Active input channels: , yellow=IN7(-20dB)"},
        {"every output in order, values as stored",
         [](TAudioChannel& c) {
             // Outputs print as red-Left, red-Right, green-Left, green-Right, yellow-Left and
             // yellow-Right from attAL, attAR, attBL, attBR, attCL and attCR, whatever order they
             // are set in.
             c.attCR = 1;
             c.attBL = 30;
             c.attCL = 2;
             c.attBR = 3;
             c.attAR = 4;
             c.attAL = 5;
         },
         2,
         "Attenuation outputs: red-Left=5dB red-Right=4dB green-Left=30dB green-Right=3dB "
         "yellow-Left=2dB yellow-Right=1dB "},
        {"off after 5s", [](TAudioChannel& c) { c.switchAction[1] = -6; }, 5,
         "AC OUT 1 = Off after 5s"},
        {"on after 1s", [](TAudioChannel& c) { c.switchAction[2] = 2; }, 6,
         "AC OUT 2 = On after 1s"},
        {"on with no delay", [](TAudioChannel& c) { c.switchAction[3] = 1; }, 7, "AC OUT 3 = On"},
        {"the most negative action", [](TAudioChannel& c) { c.switchAction[4] = -128; }, 8,
         "AC OUT 4 = Off after 127s"},
        {"largest positive action", [](TAudioChannel& c) { c.switchAction[4] = 127; }, 8,
         "AC OUT 4 = On after 126s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Defaults are restored for every case so one case's edit does not reach the next; the
        // language is set after SetDefaults, as in SetUp.
        SetDefaults();
        settings.deviceOptions.language = english;
        c.edit(settings.audioChannels[0]);
        const auto got = block(0);
        // Guards the index into got before it is read.
        ASSERT_GT(got.size(), c.line);
        EXPECT_EQ(got[c.line], c.expected);
    }
}

TEST_F(ReportText, ChannelBlockInGerman) {
    // The channel heading stays untranslated while the other lines follow German; channel 5's name
    // and its three routed inputs come from the defaults, and -3 reads as off after 2 seconds.
    settings.deviceOptions.language = german;
    settings.audioChannels[5].attBR = 2;
    settings.audioChannels[5].switchAction[1] = -3;
    const auto got = block(5);
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got[0], "<b>Audio-Channel 5 (5.1 DVD):</b>");
    EXPECT_EQ(got[1], "Aktivierte Eingangskanäle: Rot=IN4, Grün=IN5, Gelb=IN6");
    EXPECT_EQ(got[2], "Dämpfung Ausgänge: Grün-Rechts=2dB ");
    EXPECT_EQ(got[3], "ExIn/Out überbrückt: Rot Grün Gelb ");
    EXPECT_EQ(got[5], "AC OUT 1 = Aus nach 2s");
}

TEST_F(ReportText, MutingLineFollowsTheUnitControl) {
    struct Case {
        int unit, muting;
        const char* expected;
    };
    // Unit positions 0 to 2 and -1 take the muting text from the dB list, and 3 to 5 from the
    // percent list. The muting position picks the item: 1 gives -20dB or 20%, and -1 gives an
    // empty value.
    const Case cases[] = {
        {0, 1, "-20dB"}, {1, 1, "-20dB"}, {2, 1, "-20dB"}, {3, 1, "20%"},    {4, 1, "20%"},
        {5, 1, "20%"},   {0, 5, "-60dB"}, {5, 0, "10%"},   {-1, 2, "-30dB"}, {3, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << ", muting " << c.muting);
        Shown controls = defaults();
        controls[TOption::volumeUnit] = c.unit;
        controls[TOption::mutingDifference] = c.muting;
        // The settings' own unit plays no part.
        settings.deviceOptions.volumeUnit = 4;
        fillpage(controls);
        // The cut ends at the next line's "Encoder", so the match includes the muting line's
        // break.
        EXPECT_EQ(between(reportText, "Muting difference", "Encoder"),
                  std::string("Muting difference = ") + c.expected + "<br>");
    }
}

// A count position p lists p + 1 memories, each named from settings.memoryName; names not set here
// keep the English defaults from SetUp.
TEST_F(ReportText, MemorySectionFollowsTheCountControl) {
    settings.memoryName[0] = "Night";
    Shown controls = defaults();
    controls[TOption::memoryCount] = 0; // "1"
    fillpage(controls);
    EXPECT_EQ(between(reportText, "<b>Volume-Memory", "<b>Energy"),
              "<b>Volume-Memory: </b><br>Quantity Memory = 1<br>Memory 1: Night<br><br>");

    controls[TOption::memoryCount] = 4; // "5"
    fillpage(controls);
    EXPECT_EQ(between(reportText, "Quantity Memory", "<b>Energy"),
              "Quantity Memory = 5<br>Memory 1: Night<br>Memory 2: Memory B<br>Memory 3: Memory "
              "C<br>Memory 4: Memory D<br>Memory 5: Memory E<br><br>");
}

// The heading carries the count, then blocks for channels 0 to count - 1 follow, and the page
// closes right after the last block.
TEST_F(ReportText, ChannelCountGivesTheHeadingAndTheBlocks) {
    settings.deviceOptions.channelCount = 2;
    fillpage(defaults());
    EXPECT_NE(reportText.find("<b><u>Quantity Audio-Channels: 2</u></b><br><b>Audio-Channel 0 (0 "
                              "Nix):</b>"),
              std::string::npos);
    EXPECT_EQ(occurrences(reportText, "<b>Audio-Channel "), 2u);
    EXPECT_NE(reportText.find("<b>Audio-Channel 1 (1 Tuner):</b>"), std::string::npos);
    EXPECT_EQ(reportText.find("Audio-Channel 2 "), std::string::npos);
    const std::string tail = "AC OUT 4 = no change<br><br></body></html>";
    EXPECT_EQ(reportText.substr(reportText.size() - tail.size()), tail);

    settings.deviceOptions.channelCount = 10;
    fillpage(defaults());
    EXPECT_EQ(occurrences(reportText, "<b>Audio-Channel "), 10u);
    EXPECT_NE(reportText.find("<b>Audio-Channel 9 (9 Phono):</b>"), std::string::npos);
}

// Bit k - 1 of each switch mask belongs to AC OUT k: 0b0010 gives the second switch the max
// switching point, and 0b1001 turns the first and fourth off at off.
TEST_F(ReportText, SwitchSectionHasFourLinesWithTheirBits) {
    settings.deviceOptions.switchCount = 1; // the one-switch model still lists four
    settings.deviceOptions.switchModeFlag = 0;
    settings.deviceOptions.switchPhase = 0b0010;
    settings.deviceOptions.switchOffAtStandby = 0b0100;
    settings.deviceOptions.switchOffAtOff = 0b1001;
    settings.switchName[1] = "Amp";
    fillpage(defaults());
    EXPECT_EQ(between(reportText, "<b>Parameter", "<b><u>"),
              "<b>Parameter outputs global: </b><br>"
              "AC OUT 1: switching point = zero, Off at standby  = No, Off at off  = Yes<br>"
              "Amp: switching point = max, Off at standby  = No, Off at off  = No<br>"
              "AC OUT 3: switching point = zero, Off at standby  = Yes, Off at off  = No<br>"
              "AC OUT 4: switching point = zero, Off at standby  = No, Off at off  = Yes<br>"
              "<br>");
    // Every channel block still lists four switches.
    EXPECT_NE(reportText.find("AC OUT 4 = no change"), std::string::npos);
}

// With nothing listed, ShownPosition gives -1 for every list and 0 for every box, which the page
// writes as empty values and No.
TEST_F(ReportText, ControlsWithoutSelectionWriteEmptyValues) {
    const Shown none; // every list without a selected item, every box unchecked
    fillpage(none);
    const std::string expected =
        "<br><font size=\"1\">"
        "<b>Remote Control:</b> <br>RC5 code = <br><br>"
        "<b>Display:</b> <br>Brightness = <br>Color = <br>"
        "Text remain time = <br><br>"
        "<b>Volume: </b><br>Step = <br>Unit = <br>Muting difference = <br>"
        "Encoder resolution = <br>Fade = <br><br>"
        "<b>Volume-Memory: </b><br>Quantity Memory = <br><br>"
        "<b>Energy: </b><br>Standby after = , YelkI full off = No, "
        "Show countdown = No<br>Power off after = <br>After power on = <br>"
        "After GrivI off: Button-Light off = No<br><br>";
    EXPECT_EQ(between(reportText, "<br><font size=\"1\">", "<b>Parameter"), expected);
}

// Each list control's position picks the item in the page's language: powerOffAfter 7 gives 5min,
// and afterPowerOn 2 gives the old-state text.
TEST_F(ReportText, CheckStatesAndLanguageReachTheEnergyLines) {
    Shown controls = defaults();
    controls[TOption::fullOff] = 1;
    controls[TOption::buttonLightOff] = 1;
    controls[TOption::standbyAfter] = 1;
    controls[TOption::powerOffAfter] = 7;
    controls[TOption::afterPowerOn] = 2;
    settings.deviceOptions.language = french;
    fillpage(controls);
    // Both section headings are in French, so the cut uses the French words.
    EXPECT_EQ(between(reportText, "<b>Énergie", "<b>Paramètre"),
              "<b>Énergie: </b><br>Veille après = 6h, YelkI tout off = Oui, Minuteur visible = "
              "Non<br>Éteindre après = 5min<br>Après la commutation = ancien état<br>"
              "Après GrivI avoir: Lumière bouton éteinte = Oui<br><br>");
}

// &, <, > and the double quote become character references in the file name and in the memory,
// switch and channel names.
TEST_F(ReportText, NamesAreWrittenAsCharacterReferences) {
    currentFileName = "/tmp/<a&b>/\"x\".kfg";
    settings.memoryName[0] = "<CD>";
    settings.switchName[0] = "A&B";
    settings.audioChannels[0].channelName = "\"Tape\" <i>";
    settings.deviceOptions.channelCount = 2;
    fillpage(defaults());
    EXPECT_NE(reportText.find("YelkI Configuration: /tmp/&lt;a&amp;b&gt;/&quot;x&quot;.kfg<br>"),
              std::string::npos);
    EXPECT_NE(reportText.find("Memory 1: &lt;CD&gt;<br>"), std::string::npos);
    EXPECT_NE(reportText.find("<br>A&amp;B: switching point"), std::string::npos);
    EXPECT_NE(reportText.find("<br>A&amp;B = no change<br>"), std::string::npos);
    EXPECT_NE(reportText.find("Audio-Channel 0 (&quot;Tape&quot; &lt;i&gt;):"), std::string::npos);
    // The raw names must appear nowhere on the page, not only at the places checked above.
    EXPECT_EQ(reportText.find("<CD>"), std::string::npos);
    EXPECT_EQ(reportText.find("<i>"), std::string::npos);
    // Apostrophes and non-ASCII letters pass through unchanged.
    EXPECT_EQ(HtmlEscaped("plain ä 'x'"), "plain ä 'x'");
}

// The byte that is not UTF-8 shows as U+FFFD, so the whole page stays valid UTF-8.
TEST_F(ReportText, AFileNameThatIsNotUtf8IsShownConverted) {
    currentFileName = "/tmp/b\xff<d.kfg";
    fillpage(defaults());
    EXPECT_NE(reportText.find("YelkI Configuration: /tmp/b\uFFFD&lt;d.kfg<br>"), std::string::npos);
    EXPECT_TRUE(
        g_utf8_validate(reportText.data(), static_cast<gssize>(reportText.size()), nullptr));
}

// fillpage replaces reportText instead of adding to it: the leftover text is gone, two builds
// match, and the page has one head and one tail.
TEST_F(ReportText, EveryBuildStartsFromTheHead) {
    reportText = "left over";
    fillpage(defaults());
    const std::string first = reportText;
    fillpage(defaults());
    EXPECT_EQ(reportText, first);
    // rfind from position 0 finds only a match at the very start.
    EXPECT_EQ(reportText.rfind("<html>", 0), 0u);
    EXPECT_EQ(occurrences(reportText, "<html>"), 1u);
    EXPECT_EQ(occurrences(reportText, "</body></html>"), 1u);
}

} // namespace
} // namespace yelk::report
