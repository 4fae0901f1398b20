/*
 * Holds one table describing every global option, plus the conversions made through it. Each row
 * names its control, where its item texts come from, how items map to device bytes, the
 * TDeviceOptions field it fills and its report line; the small constexpr helpers below only
 * shorten the rows. A store goes item position → ItemValue → StoreItem into the field. A load goes
 * stored byte → ItemShowing → position, while ItemCount and ItemText fill the list. The rows are
 * indexed by TOption, which a static_assert checks when compiling.
 */
#include "SettingsFile/GlobalOptions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace yelk {

namespace {

// The volume units from this item on count in percent.
constexpr int firstPercentUnit = 3;

// The volumeStepX2 bytes of the three step items; StoreItem halves the picked one into volumeStep,
// so item 1 stores 4 and sets volumeStep to 2.
constexpr std::array<std::uint8_t, 3> volumeStepTable = {2, 4, 10};
// Eight bytes, though the list offers only the first six unless debugging (valueList(..., 6, 8)
// below); ItemShowing still searches all eight, so a stored 85 gives position 6, past the end of
// the six-item list.
constexpr std::array<std::uint8_t, 8> encoderTable = {16, 24, 32, 42, 51, 64, 85, 128};
// Given once as the hidden debug list's fixed texts; ItemText checks positions against these
// three.
constexpr std::array<std::string_view, 3> debugLevelTexts = {"NoDebugInfo", "DebugLevel1",
                                                             "DebugLevel2"};

// The item count then comes from the per-language list itself, not from count.
constexpr TItemTexts inLanguage(TItemList list) {
    return {.kind = TItemTexts::perLanguage, .list = list};
}
// When debugCount is not 0, it replaces count while debugging; first is the entry where the
// language-free value list starts.
constexpr TItemTexts valueList(int first, int count, int debugCount = 0) {
    return {.kind = TItemTexts::values, .first = first, .count = count, .debugCount = debugCount};
}
// Counts both ends: numbers(2, maxChannels) gives count 9, positions 0..8 standing for "2".."10".
constexpr TItemTexts numbers(int first, int last) {
    return {.kind = TItemTexts::numbers, .first = first, .count = last - first + 1};
}
// Six items, whose dB or percent texts are chosen only in ItemText, from the unit position shown.
constexpr TItemTexts mutingItems{.kind = TItemTexts::mutingUnit, .count = 6};
constexpr TItemTexts rc5Items{.kind = TItemTexts::rc5Names, .count = rc5SystemCount};
constexpr TItemTexts debugLevelItems{.kind = TItemTexts::fixed, .fixedTexts = debugLevelTexts};
constexpr TItemTexts noItems{};

// All defaults: rule position, so item i stores the byte i.
constexpr TItemValues byPosition{};
constexpr TItemValues inTable(std::span<const std::uint8_t> table) {
    return {.rule = TItemValues::table, .deviceValues = table};
}
// Uses timerTable, whose delays fall from item 1 onward; timerItem depends on that descending
// order.
constexpr TItemValues timerDelays{.rule = TItemValues::timer, .deviceValues = timerTable};
constexpr TItemValues counted(int first) {
    return {.rule = TItemValues::counted, .first = first};
}
// The bit travels in first: checked stores it, clear stores 0.
constexpr TItemValues flagBit(std::uint8_t bit) {
    return {.rule = TItemValues::bit, .first = bit};
}

constexpr TReportLine item(TPhrase label, std::string_view end = "<br>") {
    return {.value = TReportLine::item, .label = label, .end = end};
}
constexpr TReportLine yesNo(TPhrase label, std::string_view end = "<br>") {
    return {.value = TReportLine::yesNo, .label = label, .end = end};
}
// Value none: the report leaves the option out.
constexpr TReportLine notReported{};

using O = TDeviceOptions;
using K = TControlKind;

} // namespace

// clang-format off
constexpr std::array<TGlobalOption, optionCount> globalOptions{{
    // The volume group.
    {TOption::volumeStep, "ComboBox2", K::list, valueList(volumeStepItems, 3),
     inTable(volumeStepTable), &O::volumeStepX2, TShownFrom::field, TThen::volumeStep,
     item(TPhrase::step)},
    {TOption::volumeUnit, "ComboBox1", K::list, inLanguage(volumeUnitItems),
     byPosition, &O::volumeUnit, TShownFrom::field, TThen::mutingList,
     item(TPhrase::unit)},
    {TOption::mutingDifference, "ComboBox5", K::list, mutingItems,
     {.rule = TItemValues::twentieths}, &O::mutingDifference, TShownFrom::field, TThen::nothing,
     item(TPhrase::mutingDifference)},
    // "85" and "128" are offered while the debug level is not 0.
    {TOption::encoderResolution, "ComboBox10", K::list, valueList(encoderResolutionItems, 6, 8),
     inTable(encoderTable), &O::encoderResolution, TShownFrom::field, TThen::nothing,
     item(TPhrase::encoderResolution)},
    {TOption::fadeMode, "ComboBox7", K::list, inLanguage(fadeItems),
     byPosition, &O::fadeMode, TShownFrom::field, TThen::nothing,
     item(TPhrase::fade)},
    // The energy group; the report writes its first three options on one line.
    {TOption::standbyAfter, "ComboBox12", K::list, inLanguage(timerItems),
     timerDelays, &O::standbyAfter, TShownFrom::field, TThen::nothing,
     item(TPhrase::standbyAfter, ", ")},
    {TOption::fullOff, "CheckBox3", K::checkBox, noItems,
     flagBit(fullOffBit), &O::fullOffFlag, TShownFrom::field, TThen::preampFront,
     yesNo(TPhrase::fullOff, ", ")},
    {TOption::countdown, "CheckBox4", K::checkBox, noItems,
     flagBit(countdownBit), &O::countdownFlag, TShownFrom::field, TThen::nothing,
     yesNo(TPhrase::showCountdown)},
    {TOption::powerOffAfter, "ComboBox9", K::list, inLanguage(timerItems),
     timerDelays, &O::powerOffAfter, TShownFrom::field, TThen::nothing,
     item(TPhrase::powerOffAfter)},
    {TOption::afterPowerOn, "ComboBox13", K::list, inLanguage(powerOnItems),
     byPosition, &O::afterPowerOn, TShownFrom::field, TThen::nothing,
     item(TPhrase::afterPowerOn)},
    {TOption::buttonLightOff, "CheckBox2", K::checkBox, noItems,
     flagBit(buttonLightOffBit), &O::buttonLightOffFlag, TShownFrom::field,
     TThen::switchBoxFront,
     {.value = TReportLine::yesNo, .label = TPhrase::buttonLightOff,
      .lead = TPhrase::afterGrivIOff}},
    // The display group.
    {TOption::brightness, "ComboBox6", K::list, inLanguage(brightnessItems),
     inTable(brightnessTable), &O::brightness, TShownFrom::field, TThen::displayColor,
     item(TPhrase::brightness)},
    {TOption::displayColor, "ColorBox1", K::colorList, inLanguage(colorItems),
     byPosition, &O::displayColor, TShownFrom::brightness, TThen::nothing,
     item(TPhrase::color)},
    {TOption::textRemainTime, "ComboBox8", K::list, inLanguage(textTimeItems),
     inTable(textTimeTable), &O::textRemainTime, TShownFrom::field, TThen::nothing,
     item(TPhrase::textRemainTime)},
    // The remote control group: the report writes the address itself.
    {TOption::rc5Address, "ComboBox3", K::list, rc5Items,
     byPosition, &O::rc5Address, TShownFrom::field, TThen::nothing,
     {.value = TReportLine::number, .label = TPhrase::rc5Code}},
    {TOption::irRouting, "CheckBox1", K::checkBox, noItems,
     {.rule = TItemValues::nonZero}, &O::irRoutingEnabled, TShownFrom::field, TThen::routingWindow,
     notReported},
    // The volume memories: the report writes the count.
    {TOption::memoryCount, "ComboBox14", K::list, numbers(1, 5),
     counted(1), &O::memoryCount, TShownFrom::field, TThen::memoryList,
     {.value = TReportLine::number, .label = TPhrase::memory, .lead = TPhrase::quantity}},
    // The report takes the count from the settings.
    {TOption::channelCount, "ComboBox4", K::list, numbers(2, maxChannels),
     counted(2), &O::channelCount, TShownFrom::field, TThen::channelList,
     notReported},
    {TOption::autoUpload, "CheckBox5", K::checkBox, noItems,
     flagBit(autoUploadBit), &O::autoUploadFlag, TShownFrom::field, TThen::nothing,
     notReported},
    // Hidden, for the service; a load leaves it showing its own last pick.
    {TOption::debugLevel, "ComboBoxH1", K::list, debugLevelItems,
     byPosition, &O::debugLevel, TShownFrom::nothing, TThen::nothing,
     notReported},
}};
// clang-format on

namespace {

// Checks at compile time that row i describes the option with value i, which globalOption needs to
// index the table by the enum.
constexpr bool rowsInOptionOrder() {
    for (std::size_t i = 0; i < globalOptions.size(); ++i)
        if (globalOptions[i].option != static_cast<TOption>(i)) return false;
    return true;
}
static_assert(rowsInOptionOrder(), "a row out of the order of TOption");

// Keeps only the low eight bits of a value worked out from a position.
std::uint8_t lowByte(int value) {
    return static_cast<std::uint8_t>(value);
}

// 0 is "never"; any other value takes the longest delay not above it.
int timerItem(std::span<const std::uint8_t> delays, std::uint8_t value) {
    // Only 0 means never: the scan starts at item 1, so item 0's delay of 0 cannot match a
    // non-zero value.
    if (value == 0) return 0;
    // Delays fall with the index, so the first one not above the value is the largest: with
    // timerTable, 30 skips 72 and 48 and takes 24 at item 3; 100 takes 72 at item 1.
    for (std::size_t i = 1; i < delays.size(); ++i)
        if (delays[i] <= value) return static_cast<int>(i);
    // Reached only when every delay exceeds the value; with timerTable the last delay is 1, so any
    // non-zero byte matches before this.
    return -2;
}

// Every position without a text ends here, with the same out_of_range message.
void checkItem(bool valid, int position) {
    if (!valid) throw std::out_of_range("no item " + std::to_string(position));
}

} // namespace

// at() throws for a value outside the table; the static_assert above keeps row index and option
// value in step.
const TGlobalOption& globalOption(TOption option) {
    return globalOptions.at(static_cast<std::size_t>(option));
}

int ItemCount(const TGlobalOption& option, const TItemContext& context) {
    const TItemTexts& items = option.items;
    switch (items.kind) {
    case TItemTexts::none:
        // A check box counts its two states, clear and checked.
        return 2;
    case TItemTexts::perLanguage:
        return items.list.perLanguage;
    case TItemTexts::values:
        // The debug count applies only where the row gives one: encoder resolution offers 8 items
        // while debugging, else 6.
        return context.debug && items.debugCount != 0 ? items.debugCount : items.count;
    case TItemTexts::fixed:
        return static_cast<int>(items.fixedTexts.size());
    case TItemTexts::mutingUnit:
    case TItemTexts::rc5Names:
    case TItemTexts::numbers:
        break;
    }
    // Muting, RC5 and number lists keep their size in count: 6 muting items, one per RC5 system, 9
    // channel numbers.
    return items.count;
}

std::string_view ItemText(const TGlobalOption& option, const TItemContext& context, int position) {
    // -1 is no selection and has no text; any other negative goes on like a position.
    if (position == -1) return {};
    const TItemTexts& items = option.items;
    switch (items.kind) {
    case TItemTexts::none:
        // A check box has no item texts, so it falls through to the throw below.
        break;
    case TItemTexts::perLanguage:
        return listItem(items.list, context.language, position);
    case TItemTexts::values:
        return valueItem(items.first, position);
    case TItemTexts::mutingUnit:
        // Unit positions below 3, including -1 while no unit is shown, give the dB texts; 3 and
        // above give the percent texts.
        return valueItem(
            context.unitPosition < firstPercentUnit ? mutingDbItems : mutingPercentItems, position);
    case TItemTexts::rc5Names:
        // at() throws std::out_of_range for a position past the last system.
        return rc5SystemNames.at(static_cast<std::size_t>(position));
    case TItemTexts::numbers:
        // The list's own range is checked first, because numberTexts holds more entries than any
        // one list; memory count (1..5) at position 4 reads entry 5, "5".
        checkItem(position >= 0 && position < items.count, position);
        return numberTexts.at(static_cast<std::size_t>(items.first + position));
    case TItemTexts::fixed:
        checkItem(position >= 0 && position < static_cast<int>(items.fixedTexts.size()), position);
        return items.fixedTexts[static_cast<std::size_t>(position)];
    }
    checkItem(false, position);
    return {};
}

std::optional<std::uint8_t> ItemValue(const TGlobalOption& option, int position) {
    const TItemValues& values = option.values;
    // Both -1 (no item) and -2 (outside the list) store nothing.
    if (position < 0) return std::nullopt;
    switch (values.rule) {
    case TItemValues::position:
        // Item i is byte i; no upper bound is checked here.
        return lowByte(position);
    case TItemValues::table:
    case TItemValues::timer:
        // Past the table means no item, as for the three-step volume list at position 3.
        if (position >= static_cast<int>(values.deviceValues.size())) return std::nullopt;
        return values.deviceValues[static_cast<std::size_t>(position)];
    case TItemValues::twentieths:
        // Position 2 stores 60, the default muting difference.
        return lowByte((position + 1) * 20);
    case TItemValues::counted:
        // Channel count uses counted(2): position 4 stores 6.
        return lowByte(values.first + position);
    case TItemValues::bit:
        // Only two positions: buttonLightOff checked (1) stores 2, its bit.
        if (position > 1) return std::nullopt;
        return lowByte(position == 1 ? values.first : 0);
    case TItemValues::nonZero:
        if (position > 1) return std::nullopt;
        return lowByte(position);
    }
    return std::nullopt;
}

bool StoreItem(const TGlobalOption& option, int position, TDeviceOptions& options) {
    const std::optional<std::uint8_t> value = ItemValue(option, position);
    // A position without a value leaves both the field and volumeStep untouched and reports false.
    if (!value) return false;
    // The row's field is a pointer to the TDeviceOptions member that this option fills.
    options.*option.field = *value;
    // volumeStepX2 also sets the working volumeStep, which is not in the settings file: item 2
    // stores 10 and sets volumeStep to 5.
    if (option.then == TThen::volumeStep) options.volumeStep = *value / 2;
    return true;
}

int ItemShowing(const TGlobalOption& option, std::uint8_t value) {
    const TItemValues& values = option.values;
    switch (values.rule) {
    case TItemValues::position:
        // Returned unchecked; a byte past the last item gives a position that must not be
        // selected.
        return value;
    case TItemValues::table: {
        const auto it = std::ranges::find(values.deviceValues, value);
        // A byte missing from the table gives -2, so the control keeps its selection: a stored
        // brightness of 50 matches none of 0, 40, 80, 160.
        return it == values.deviceValues.end() ? -2
                                               : static_cast<int>(it - values.deviceValues.begin());
    }
    case TItemValues::timer:
        return timerItem(values.deviceValues, value);
    case TItemValues::twentieths:
        // Integer division rounds down: 70 gives item 2 (60), and 10 gives -1, no item.
        return value / 20 - 1;
    case TItemValues::counted:
        // A channel count of 6 minus first 2 shows item 4; a stored 0 or 1 gives a negative
        // position.
        return value - values.first;
    case TItemValues::bit:
        // Only the bit in first counts: with fullOffBit 4, a stored 4 ticks the box, a stored 2
        // does not.
        return (value & values.first) != 0 ? 1 : 0;
    case TItemValues::nonZero:
        return value != 0 ? 1 : 0;
    }
    return -2;
}

} // namespace yelk
