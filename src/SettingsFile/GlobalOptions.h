#pragma once
// The device's global options, one description each: the control that edits the option, the
// texts of its items, the device value that each item stands for, the settings field, what a
// stored value shows, and the option's line in the report. The main window's store handlers,
// ParaSet and the language switch work from these rows, and so does the report; a control of
// the main window is named here only by its component name, so this needs no display.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/Settings.h"

namespace yelk {

enum class TOption : int {
    volumeStep,
    volumeUnit,
    mutingDifference,
    encoderResolution,
    fadeMode,
    standbyAfter,
    fullOff,
    countdown,
    powerOffAfter,
    afterPowerOn,
    buttonLightOff,
    brightness,
    displayColor,
    textRemainTime,
    rc5Address,
    irRouting,
    memoryCount,
    channelCount,
    autoUpload,
    debugLevel,
};
inline constexpr int optionCount = 20;

enum class TControlKind {
    list,      // an editable drop-down list
    colorList, // a fixed list whose rows show a colour beside the name
    checkBox,
};

// Where the texts of a list's items come from (a check box has none). Every list but the fixed
// one is filled again in the current language by each language switch.
struct TItemTexts {
    enum Kind {
        none,
        perLanguage, // `list` in the current language
        values,      // the language-free value list that starts at entry `first`
        mutingUnit,  // mutingDbItems while the volume unit shown is a dB unit, else
                     // mutingPercentItems
        rc5Names,    // rc5SystemNames, one per address
        numbers,     // numberTexts `first` .. `first` + `count` - 1
        fixed,       // `fixedTexts`, given once when the control is made
    } kind = none;
    TItemList list{};
    int first = 0;
    int count = 0;
    // Items offered while debugLevel is not 0 (0: no other number than `count`).
    int debugCount = 0;
    std::span<const std::string_view> fixedTexts{};
};

// How the items stand for device values, both ways: what picking item i stores, and which
// item a stored value selects. A selected position outside the list (-2 below) leaves the
// control showing what it showed; -1 selects no item.
struct TItemValues {
    enum Rule {
        // Item i is the value i; a value selects the item of its own number.
        position,
        // Item i is deviceValues[i]; a value selects the item that holds it, or keeps.
        table,
        // Item i is deviceValues[i]; 0 selects item 0 ("never"), any other value the item of
        // the largest delay not above it.
        timer,
        // Item i is (i + 1) * 20; a value selects item value / 20 - 1, so one below 20 selects
        // none and one between two multiples the lower of them.
        twentieths,
        // Item i is first + i; a value selects item value - first.
        counted,
        // A check box: checked is the bit `first`, clear 0; checked while that bit is set.
        bit,
        // A check box: checked is 1, clear 0; checked for any value but 0.
        nonZero,
    } rule = position;
    std::span<const std::uint8_t> deviceValues{};
    int first = 0;
};

// What ParaSet shows in the control.
enum class TShownFrom {
    field,      // the stored value, by the item values' rule
    brightness, // the colour list: "Off" (item 0) while the brightness list shows "off", else
                // the stored colour
    nothing,    // the control keeps showing its own last selection
};

// What follows a store, besides the field: the main window's part of it, and volumeStep.
enum class TThen {
    nothing,
    volumeStep,     // the working value volumeStep becomes half of volumeStepX2
    mutingList,     // the muting list speaks the unit now shown
    displayColor,   // the colour list follows the brightness
    memoryList,     // the memory list shows as many names as stored
    channelList,    // the channel list shows as many channels as stored, the first one selected
    preampFront,    // the YelkI's front picture shows the flag
    switchBoxFront, // the GrivI's front picture shows the flag
    routingWindow,  // the routing window shows while the box is checked
};

// The option's line in the report: lead + " " + label + " = " + value + end.
struct TReportLine {
    enum Value {
        none,   // not in the report
        item,   // the text of the item selected
        number, // the device value of the item selected, in decimal
        yesNo,  // yesText while checked, else noText
    } value = none;
    TPhrase label{};
    std::optional<TPhrase> lead{};
    std::string_view end = "<br>";
};

struct TGlobalOption {
    TOption option;
    const char* control; // its component name in the main window
    TControlKind kind;
    TItemTexts items;
    TItemValues values;
    std::uint8_t TDeviceOptions::*field;
    TShownFrom shown;
    TThen then;
    TReportLine report;
};

extern const std::array<TGlobalOption, optionCount> globalOptions;

const TGlobalOption& globalOption(TOption option);

// What a list's items depend on besides the option.
struct TItemContext {
    int language = 0;
    int unitPosition = -1; // the position that the volume unit list shows
    bool debug = false;    // debugLevel is not 0
};

// How many items the option's list offers (2 for a check box).
int ItemCount(const TGlobalOption& option, const TItemContext& context);

// The text of item `position` in the context's language; empty for -1 (no item selected).
// Any other position outside the full list throws std::out_of_range.
std::string_view ItemText(const TGlobalOption& option, const TItemContext& context, int position);

// The device value that item `position` stands for (for a check box 1 is checked, 0 clear);
// none for a position that stands for no item.
std::optional<std::uint8_t> ItemValue(const TGlobalOption& option, int position);

// Stores the device value of item `position` into the option's field (and volumeStep with
// volumeStepX2); a position that stands for no item stores nothing and gives false.
bool StoreItem(const TGlobalOption& option, int position, TDeviceOptions& options);

// The position that a stored value selects (for a check box 1 is checked, 0 clear). Only a
// position from -1 to the last item is to be selected: any other leaves the control as it was.
int ItemShowing(const TGlobalOption& option, std::uint8_t value);

} // namespace yelk
