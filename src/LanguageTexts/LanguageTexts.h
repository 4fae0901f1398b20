#pragma once
// The program's texts in its four interface languages, and the language-free
// names of IR device commands and RC5 systems. Read-only data.

#include <array>
#include <string_view>

namespace yelk {

// Interface languages, as stored in the settings field `language`.
enum TLanguage : int { english = 0, german = 1, french = 2, spanish = 3 };
inline constexpr int languageCount = 4;

inline constexpr int languageTableSize = 607;
extern const std::array<std::string_view, languageTableSize> languageTable;

inline constexpr int phraseCount = 82;

// The phrases by meaning; each has its number in the table (phrase p in language l is entry
// 4p + l). The numbers that have no name here belong to phrases that nothing shows.
enum class TPhrase : int {
    fileFaulty = 0,
    wrongDeviceFile = 1,
    wrongVersionNumber = 2,
    energy = 3,
    title = 4,
    display = 5,
    volume = 6,
    audioChannel = 7,
    audioChannels = 8,
    remoteControl = 9,
    externalSwitches = 10,
    offAtOff = 11,
    offAtStandby = 12,
    seconds = 13,
    activate = 14,
    onOff = 15,
    delay = 16,
    quantity = 17,
    identifier = 18,
    step = 19,
    unit = 20,
    mutingDifference = 21,
    encoderResolution = 22,
    fade = 23,
    brightness = 24,
    color = 25,
    textRemainTime = 26,
    standbyAfter = 27,
    afterGrivIOff = 28,
    afterPowerOn = 32,
    powerOffAfter = 33,
    parameter = 34,
    global = 35,
    switchingPoint = 36,
    max = 37,
    zero = 38,
    rc5Code = 39,
    load = 40,
    save = 41,
    print = 42,
    cancel = 43,
    buttonLightOff = 45,
    fullOff = 46,
    showCountdown = 47,
    newNameOf = 48, // "New Name of the", before what is renamed
    theMemory = 49, // what is renamed: German "Speichers"
    memory = 50,    // the report's word: German "Speicher"
    volumeMemory = 51,
    configuration = 62,
    red = 64,
    green = 65,
    yellow = 66,
    activeInputs = 69,
    exInOutBridged = 70,
    after = 71,
    on = 72,
    off = 73,
    noChange = 74,
    nameOf = 75,    // "Name of", first line of the heading beside the switch names
    theSwitch = 76, // "Switch", its second line: German "Schalters"
    attenuation = 77,
    outputs = 81,
};

// First entries of the language-free value lists (item i at first + i).
inline constexpr int encoderResolutionItems = 328;
inline constexpr int volumeStepItems = 336;
inline constexpr int mutingDbItems = 339;
inline constexpr int mutingPercentItems = 345;
inline constexpr int impedanceItems = 351;
inline constexpr int powerItems = 356;

// First entries of the single words (word in language l at first + l).
inline constexpr int yesText = 363;
inline constexpr int noText = 367;
inline constexpr int rightText = 371;
inline constexpr int leftText = 375;
inline constexpr int noneText = 379;

// A per-language item list: item i in language l at first + perLanguage * l + i.
struct TItemList {
    int first;
    int perLanguage;
};
inline constexpr TItemList colorItems{383, 14};
inline constexpr TItemList volumeUnitItems{439, 6};
inline constexpr TItemList brightnessItems{463, 4};
inline constexpr TItemList fadeItems{479, 3};
inline constexpr TItemList textTimeItems{491, 3};
inline constexpr TItemList timerItems{503, 8};
inline constexpr TItemList powerOnItems{535, 3};
inline constexpr TItemList channelModeItems{547, 7};
inline constexpr TItemList defaultMemoryNames{575, 8};

// Look-ups. Out-of-range arguments throw std::out_of_range: every caller keeps
// to the bounds, so an exception here is a programming error made visible.
std::string_view phrase(TPhrase p, int language);
std::string_view valueItem(int first, int i);
std::string_view word(int first, int language);
std::string_view listItem(TItemList list, int language, int i);

inline constexpr int irCommandCount = 43; // 0..42; lists offer 0..41
inline constexpr int irCommandListCount = 42;
extern const std::array<std::string_view, irCommandCount> irCommandNames;

inline constexpr int rc5SystemCount = 32;
extern const std::array<std::string_view, rc5SystemCount> rc5SystemNames;

} // namespace yelk
