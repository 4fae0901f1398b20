// The descriptions of the global options: what each item stores and what a stored value shows.
#include "SettingsFile/GlobalOptions.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace yelk {
namespace {

const TItemContext service{.language = english, .unitPosition = 0, .debug = true};
const TItemContext user{.language = english, .unitPosition = 0, .debug = false};

// The item a stored value selects in the list as `context` fills it; none while the control
// keeps what it showed.
std::optional<int> selected(TOption option, int value, const TItemContext& context = user) {
    const TGlobalOption& o = globalOption(option);
    const int position = ItemShowing(o, static_cast<std::uint8_t>(value));
    if (position < -1 || position >= ItemCount(o, context)) return std::nullopt;
    return position;
}

// Picking an item and loading the value it stored shows that item again, in every list and
// check box, the service's longer lists included.
TEST(GlobalOptions, EveryItemShowsAgainWhatItStored) {
    for (const TGlobalOption& o : globalOptions) {
        SCOPED_TRACE(o.control);
        for (int p = 0; p < ItemCount(o, service); ++p) {
            const std::optional<std::uint8_t> value = ItemValue(o, p);
            ASSERT_TRUE(value) << "item " << p;
            EXPECT_EQ(ItemShowing(o, *value), p) << "item " << p << ", value " << int(*value);
        }
    }
}

TEST(GlobalOptions, StoredValuesWithoutAnItem) {
    struct Case {
        TOption option;
        int value;
        std::optional<int> shown; // none: the control keeps what it showed
        const TItemContext& context = user;
    };
    const std::optional<int> keeps;
    const Case cases[] = {
        {TOption::volumeStep, 7, keeps},
        {TOption::volumeStep, 0, keeps},
        {TOption::volumeUnit, 6, keeps},
        {TOption::fadeMode, 3, keeps},
        {TOption::afterPowerOn, 255, keeps},
        {TOption::rc5Address, 32, keeps},
        {TOption::brightness, 100, keeps},
        {TOption::textRemainTime, 41, keeps},
        // Muting: none below 20, the lower multiple of 20 between two, the old item above 120.
        {TOption::mutingDifference, 0, -1},
        {TOption::mutingDifference, 19, -1},
        {TOption::mutingDifference, 50, 1},
        {TOption::mutingDifference, 139, 5},
        {TOption::mutingDifference, 140, keeps},
        {TOption::mutingDifference, 255, keeps},
        // "85" and "128" are items of the service's list only.
        {TOption::encoderResolution, 85, keeps},
        {TOption::encoderResolution, 128, keeps},
        {TOption::encoderResolution, 85, 6, service},
        {TOption::encoderResolution, 43, keeps, service},
        // Every delay shows: the longest not above it.
        {TOption::powerOffAfter, 2, 7},
        {TOption::powerOffAfter, 5, 6},
        {TOption::powerOffAfter, 50, 2},
        {TOption::powerOffAfter, 100, 1},
        {TOption::standbyAfter, 255, 1},
        {TOption::standbyAfter, 11, 5},
        // A count of 0 shows no item.
        {TOption::memoryCount, 0, -1},
        {TOption::memoryCount, 6, keeps},
        {TOption::channelCount, 11, keeps},
        // A flag shows its own bit alone; the routing box any value but 0.
        {TOption::fullOff, 0xFF & ~fullOffBit, 0},
        {TOption::fullOff, fullOffBit | buttonLightOffBit, 1},
        {TOption::buttonLightOff, fullOffBit, 0},
        {TOption::autoUpload, 0xFF, 1},
        {TOption::irRouting, 2, 1},
        {TOption::irRouting, 255, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(globalOption(c.option).control) + " value " +
                     std::to_string(c.value));
        EXPECT_EQ(selected(c.option, c.value, c.context), c.shown);
    }
}

// Where an item's text is the number that the device gets (or half of it), the two agree.
TEST(GlobalOptions, NumberItemsNameTheirValues) {
    struct Case {
        TOption option;
        int factor;
    };
    for (const Case& c : {Case{TOption::encoderResolution, 1}, Case{TOption::volumeStep, 2},
                          Case{TOption::memoryCount, 1}, Case{TOption::channelCount, 1}}) {
        const TGlobalOption& o = globalOption(c.option);
        SCOPED_TRACE(o.control);
        for (int p = 0; p < ItemCount(o, service); ++p) {
            const std::string_view text = ItemText(o, service, p);
            int number = 0;
            ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), number).ec,
                      std::errc())
                << text;
            EXPECT_EQ(ItemValue(o, p), c.factor * number) << text;
        }
    }
}

// Only the option's own field changes (with volumeStep behind volumeStepX2); no picked item
// changes nothing.
TEST(GlobalOptions, StoringWritesTheOptionsFieldOnly) {
    TDeviceOptions before{};
    before.volumeStep = 1;
    before.volumeStepX2 = 2;
    before.fullOffFlag = fullOffBit;

    TDeviceOptions o = before;
    EXPECT_TRUE(StoreItem(globalOption(TOption::volumeStep), 2, o));
    TDeviceOptions expected = before;
    expected.volumeStepX2 = 10;
    expected.volumeStep = 5;
    EXPECT_EQ(o, expected);

    o = before;
    EXPECT_TRUE(StoreItem(globalOption(TOption::countdown), 1, o));
    expected = before;
    expected.countdownFlag = countdownBit;
    EXPECT_EQ(o, expected);
    EXPECT_TRUE(StoreItem(globalOption(TOption::fullOff), 0, o));
    EXPECT_EQ(o.fullOffFlag, 0);

    o = before;
    for (const TGlobalOption& option : globalOptions) {
        SCOPED_TRACE(option.control);
        EXPECT_FALSE(StoreItem(option, -1, o));
    }
    EXPECT_EQ(o, before);
}

// The muting items speak the unit shown; no item selected has no text.
TEST(GlobalOptions, ItemTexts) {
    const TGlobalOption& muting = globalOption(TOption::mutingDifference);
    struct Case {
        int unitPosition;
        std::string_view text;
    };
    for (const Case& c : {Case{-1, "-30dB"}, Case{2, "-30dB"}, Case{3, "30%"}, Case{5, "30%"}})
        EXPECT_EQ(ItemText(muting, {.unitPosition = c.unitPosition}, 2), c.text)
            << "unit " << c.unitPosition;
    EXPECT_EQ(ItemText(globalOption(TOption::brightness), {.language = german}, 3), "hell");
    EXPECT_EQ(ItemText(globalOption(TOption::rc5Address), user, 31), "31 Telephone");
    EXPECT_EQ(ItemText(globalOption(TOption::channelCount), user, 8), "10");
    EXPECT_EQ(ItemText(globalOption(TOption::debugLevel), user, 2), "DebugLevel2");
    EXPECT_EQ(ItemText(globalOption(TOption::fadeMode), user, -1), "");
    EXPECT_THROW(ItemText(globalOption(TOption::memoryCount), user, 5), std::out_of_range);
    EXPECT_THROW(ItemText(globalOption(TOption::debugLevel), user, 3), std::out_of_range);
}

} // namespace
} // namespace yelk
