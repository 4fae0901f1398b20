#pragma once
// The device settings that the editor edits and the settings file holds, and the
// few working values the windows share. All plain data, read and written in place.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace yelk {

inline constexpr int maxChannels = 10;

// A fixed array indexed First..Last, so that code reads like the device's own
// numbering (input 1..7, route 1..16). An index outside throws std::out_of_range
// instead of touching a neighbouring field.
template <class T, int First, int Last> class TIndexed {
  public:
    static constexpr int first = First;
    static constexpr int last = Last;
    T& operator[](int i) { return items_.at(static_cast<std::size_t>(i - First)); }
    const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i - First)); }
    bool operator==(const TIndexed&) const = default;

  private:
    std::array<T, Last - First + 1> items_{};
};

// A channel, memory or switch name: at most 16 bytes of UTF-8, held without heap.
// A longer text keeps its first 16 bytes, even when that splits a character.
class TShortName {
  public:
    static constexpr std::size_t capacity = 16;

    TShortName() = default;
    TShortName(std::string_view text) { assign(text); }
    TShortName(const char* text) { assign(text); }
    TShortName& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    TShortName& operator=(const char* text) { return *this = std::string_view(text); }

    void assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(text.size() < capacity ? text.size() : capacity);
        bytes_.fill(0); // keeps == a comparison of the text alone
        std::memcpy(bytes_.data(), text.data(), length_);
    }
    std::string_view view() const { return {bytes_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }
    bool operator==(const TShortName&) const = default;

  private:
    std::uint8_t length_ = 0;
    std::array<char, capacity> bytes_{};
};

// The settings file keeps this many bytes of a name; the name fields and the rename window
// store no more, so that what the editor shows is what the file gets.
inline constexpr std::size_t storedNameBytes = 15;

// The longest start of UTF-8 `text` of at most `maxBytes` bytes that ends between two
// characters: a cut inside a character would leave malformed text in the file.
inline std::string_view wholeCharacters(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Back over the continuation bytes (10xxxxxx) of the character the limit falls in.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

struct TDeviceOptions {
    std::uint8_t language = 0;
    std::uint8_t rc5Address = 0;
    std::uint8_t irRoutingEnabled = 0;
    std::uint8_t channelCount = 0;
    std::uint8_t volumeUnit = 0;
    std::uint8_t mutingDifference = 0;
    std::uint8_t volumeStepX2 = 0;
    std::uint8_t brightness = 0;
    std::uint8_t displayColor = 0;
    std::uint8_t fadeMode = 0;
    std::uint8_t textRemainTime = 0;
    std::uint8_t fullOffFlag = 0;
    std::uint8_t powerOffAfter = 0;
    std::uint8_t encoderResolution = 0;
    std::uint8_t standbyAfter = 0;
    std::uint8_t switch1StandbyFlag = 0;
    std::uint8_t afterPowerOn = 0;
    std::uint8_t buttonLightOffFlag = 0;
    std::uint8_t param24 = 0;
    std::uint8_t countdownFlag = 0;
    std::uint8_t memoryCount = 0;
    std::uint8_t autoUploadFlag = 0;
    std::uint8_t debugLevel = 0;
    std::uint8_t switchModeFlag = 0;
    std::uint8_t switchCount = 0;
    std::uint8_t switchOffAtStandby = 0;
    std::uint8_t switchOffAtOff = 0;
    std::uint8_t switchPhase = 0;
    std::uint8_t flag40 = 0;
    std::int32_t volumeStep = 0; // not in the settings file
    bool operator==(const TDeviceOptions&) const = default;
};

// The flag fields share one byte of the settings file: each holds 0 or its own bit of it.
inline constexpr std::uint8_t switch1StandbyBit = 1;
inline constexpr std::uint8_t buttonLightOffBit = 2;
inline constexpr std::uint8_t fullOffBit = 4;
inline constexpr std::uint8_t countdownBit = 8;
inline constexpr std::uint8_t autoUploadBit = 16;
inline constexpr std::uint8_t switchModeBit = 32; // set for the four-switch model
inline constexpr std::uint8_t flag40Bit = 64;

// Switch k's (1 to 4) bit in one of the bit sets that the four switches share
// (switchOffAtStandby, switchOffAtOff, switchPhase).
inline constexpr bool switchBit(std::uint8_t bits, int k) {
    return (bits >> (k - 1) & 1) != 0;
}

struct TAudioChannel {
    TShortName channelName;
    TIndexed<std::uint8_t, 1, 7> inputToRed;
    TIndexed<std::uint8_t, 1, 7> inputToGreen;
    TIndexed<std::uint8_t, 1, 7> inputToYellow;
    TIndexed<std::uint8_t, 0, 5> bridged; // pairs per zone: 0/1 red, 2/3 green, 4/5 yellow
    TIndexed<std::int32_t, 1, 7> inputGain;
    std::int32_t attAL = 0, attAR = 0;
    std::int32_t attBL = 0, attBR = 0;
    std::int32_t attCL = 0, attCR = 0;
    // 0 no change; +n on after n-1 seconds; -n off after n-1 seconds.
    TIndexed<std::int8_t, 1, 4> switchAction;
    bool operator==(const TAudioChannel&) const = default;
};

struct TIRoute {
    // Command index into irCommandNames; negative while the route is disabled.
    std::int32_t routeCmd = 0;
    std::uint8_t routeSub = 0;
    std::uint8_t routeRc5 = 0;
    bool operator==(const TIRoute&) const = default;
};

struct TSettings {
    TDeviceOptions deviceOptions;
    TIndexed<TAudioChannel, 0, maxChannels - 1> audioChannels;
    TIndexed<TShortName, 0, 7> memoryName;
    TIndexed<TShortName, 0, 7> switchName;
    TIndexed<TIRoute, 1, 16> irRoutes;
    bool operator==(const TSettings&) const = default;
};

extern TSettings settings;

// Working values shared by the windows.
extern std::string currentFileName;
extern std::int32_t currentChannel;
extern std::uint8_t updatingUI;

// Sets updatingUI while code fills the switch group and puts back the value it found however the
// fill ends: a fill that throws must not leave the group's check boxes deaf to the user, and a
// fill inside another must not end the outer one's quiet.
class UpdatingUIGuard {
  public:
    UpdatingUIGuard() : outer_(updatingUI) { updatingUI = 1; }
    ~UpdatingUIGuard() { updatingUI = outer_; }
    UpdatingUIGuard(const UpdatingUIGuard&) = delete;
    UpdatingUIGuard& operator=(const UpdatingUIGuard&) = delete;

  private:
    std::uint8_t outer_;
};

inline constexpr std::string_view defaultFileName = "YelkI.kfg";
inline constexpr std::string_view titleText = "Morlu YelkI Configuration-Software";
inline constexpr std::string_view versionText = "V1.5.0";
inline constexpr std::array<std::string_view, 13> numberTexts = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// Device values behind the items of the option lists, in item order.
inline constexpr std::array<std::uint8_t, 8> timerTable = {0, 72, 48, 24, 12, 6, 3, 1};
inline constexpr std::array<std::uint8_t, 4> brightnessTable = {0, 40, 80, 160};
inline constexpr std::array<std::uint8_t, 3> textTimeTable = {20, 40, 80};

// Gives the zero-filled model its start values.
void SetDefaults();

// Back to the state before start-up: model zero-filled, working values cleared.
void ZeroFillModel();

} // namespace yelk
