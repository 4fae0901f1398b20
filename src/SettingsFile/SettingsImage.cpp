/*
 * Converts between the settings held in memory and settingsImage, the fixed-size byte image that a
 * settings file holds. FillSDdata builds the whole image from settings, and Filldata reads it back
 * into settings. Both directions walk the same layout constants and member-pointer tables, so a
 * field added to a table is both saved and loaded. Relay selections are stored inverted, so a
 * cleared bit means connected. Names are 16-byte fields that end in a 0 byte, and gains and
 * attenuations are stored doubled.
 */
#include "SettingsFile/SettingsImage.h"

#include "SettingsFile/Settings.h"

#include <glib.h>

#include <algorithm>
#include <string_view>

namespace yelk {

// Shared by both directions: FillSDdata fills it before a save writes it out, and a load copies a
// file's bytes into it before calling Filldata.
TSettingsImage settingsImage{};

namespace {

// Where each one-byte global option lives in the image.
struct OptionByte {
    int offset;
    std::uint8_t TDeviceOptions::*field;
};
// Each entry is read by Filldata and written by FillSDdata at the same offset. Header bytes that
// no entry names stay 0.
constexpr OptionByte optionBytes[] = {
    {0x00F, &TDeviceOptions::debugLevel},
    {0x010, &TDeviceOptions::language},
    {0x011, &TDeviceOptions::rc5Address},
    {0x012, &TDeviceOptions::channelCount},
    {0x013, &TDeviceOptions::volumeUnit},
    {0x014, &TDeviceOptions::mutingDifference},
    {0x015, &TDeviceOptions::volumeStepX2},
    {0x016, &TDeviceOptions::brightness},
    {0x017, &TDeviceOptions::fadeMode},
    {0x018, &TDeviceOptions::textRemainTime},
    {0x019, &TDeviceOptions::powerOffAfter},
    {0x01A, &TDeviceOptions::encoderResolution},
    {0x01B, &TDeviceOptions::standbyAfter},
    {0x01D, &TDeviceOptions::afterPowerOn},
    {0x01E, &TDeviceOptions::displayColor},
    {0x01F, &TDeviceOptions::memoryCount},
    {0x020, &TDeviceOptions::switchCount},
    {0x021, &TDeviceOptions::switchOffAtOff},
    {0x022, &TDeviceOptions::switchOffAtStandby},
    {0x023, &TDeviceOptions::irRoutingEnabled},
    {0x024, &TDeviceOptions::param24},
    {0x025, &TDeviceOptions::switchPhase},
};

// The seven flag fields share the byte optionFlags, each holding 0 or its own bit.
constexpr int optionFlagsOffset = 0x01C;
struct OptionFlag {
    std::uint8_t TDeviceOptions::*field;
    std::uint8_t bit;
};
// FillSDdata adds these fields rather than OR-ing them, which is correct only while each holds 0
// or its own bit. Filldata stores `flags & bit`, so a set flag reads back as its bit value, not as
// 1.
constexpr OptionFlag optionFlagFields[] = {
    {&TDeviceOptions::switch1StandbyFlag, switch1StandbyBit},
    {&TDeviceOptions::buttonLightOffFlag, buttonLightOffBit},
    {&TDeviceOptions::fullOffFlag, fullOffBit},
    {&TDeviceOptions::countdownFlag, countdownBit},
    {&TDeviceOptions::autoUploadFlag, autoUploadBit},
    {&TDeviceOptions::switchModeFlag, switchModeBit},
    {&TDeviceOptions::flag40, flag40Bit},
};

// FillSDdata zeroes every byte below this offset, so unused header bytes are saved as 0 while the
// rest of the image starts out as 255.
constexpr int headerEnd = 0x040;
// Eight memory names of 16 bytes each fill 0x040–0x0BF, and eight switch names fill 0x0C0–0x13F.
constexpr int memoryNamesOffset = 0x040;
constexpr int switchNamesOffset = 0x0C0;
constexpr int nameFieldSize = 16;
// Three 16-byte tables follow, one byte per IR route. Bytes 0x170–0x17F are never written and stay
// 255.
constexpr int routeCmdOffset = 0x140;
constexpr int routeSubOffset = 0x150;
constexpr int routeRc5Offset = 0x160;

constexpr int channelsOffset = 0x180;
// Channel c starts at 0x180 + 64·c, so channel 2 starts at 0x200. Bytes 0x00–0x0F of a record hold
// its name.
constexpr int channelRecordSize = 64;
// Offsets inside a channel record.
constexpr int redMask = 0x10, greenMask = 0x11, yellowMask = 0x12, bridgingMask = 0x16;
// Inputs run backwards: input 1 is at 0x1F and input 7 is at 0x19.
constexpr int inputGainEnd = 0x20;    // input n at inputGainEnd - n
constexpr int outputAtt = 0x20;       // attAL, attAR, attBL, attBR, attCL, attCR
// Switch 1 is at 0x2F and switch 4 is at 0x2C.
constexpr int switchActionEnd = 0x30; // switch k at switchActionEnd - k

// The order here is the byte order from outputAtt onward.
constexpr std::int32_t TAudioChannel::*outputAttFields[] = {
    &TAudioChannel::attAL, &TAudioChannel::attAR, &TAudioChannel::attBL,
    &TAudioChannel::attBR, &TAudioChannel::attCL, &TAudioChannel::attCR};

int channelBase(int c) {
    return channelsOffset + channelRecordSize * c;
}

// This ties the channel count to the image size, so no channel record can run past the image's
// end.
static_assert(channelsOffset + channelRecordSize * maxChannels == settingsImageSize,
              "the last channel record ends with the image");

// Every offset comes from the layout constants above, all inside the image.
std::uint8_t& imageByte(int offset) {
    // No bounds check is made here; every caller's offset is covered by the static_assert above
    // and the layout constants.
    return settingsImage[static_cast<std::size_t>(offset)];
}

// The name's whole characters that fit in 15 bytes and a terminating 0; the rest of the field
// stays 255.
void writeName(int offset, const TShortName& name) {
    static_assert(storedNameBytes == nameFieldSize - 1, "a name field ends with its 0 byte");
    const std::string_view text = wholeCharacters(name.view(), storedNameBytes);
    const std::size_t n = text.size();
    // At most 15 bytes are copied, so the 0 below always lands inside the 16-byte field. Any bytes
    // after it stay 255 only because FillSDdata filled the image first.
    std::copy_n(text.begin(), n, settingsImage.begin() + offset);
    imageByte(offset + static_cast<int>(n)) = 0;
}

// Up to the first 0 byte (all 16 when there is none). Files of earlier versions, which cut
// names inside a character, and foreign files can hold malformed UTF-8, which is replaced by
// U+FFFD rather than passed on to GTK. A replacement can make the name longer than 16 bytes;
// it is then cut after its last whole character, so the name stays valid text.
TShortName readName(int offset) {
    const char* field = reinterpret_cast<const char*>(settingsImage.data() + offset);
    const auto terminator = std::find(field, field + nameFieldSize, '\0');
    const auto length = static_cast<gssize>(terminator - field);
    // Pure ASCII is always valid UTF-8, so such a name skips g_utf8_validate.
    const bool ascii = std::all_of(field, terminator, [](char ch) { return (ch & 0x80) == 0; });
    if (ascii || g_utf8_validate(field, length, nullptr))
        return TShortName(std::string_view(field, length));
    gchar* valid = g_utf8_make_valid(field, length);
    std::string_view text(valid);
    // Each pass drops the last whole character, because g_utf8_find_prev_char returns the start of
    // the final character.
    while (text.size() > TShortName::capacity) {
        const char* last = g_utf8_find_prev_char(text.data(), text.data() + text.size());
        text = text.substr(0, static_cast<std::size_t>(last - text.data()));
    }
    // `text` points into `valid`, so the name must be built before `valid` is freed.
    TShortName name{text};
    g_free(valid);
    return name;
}

// All bits start set, and bit n-1 is cleared for each connected input. With inputs 1 and 3
// connected, the mask is 255 − 1 − 4 = 250. Bit 7 stays set.
std::uint8_t makeMask(const TIndexed<std::uint8_t, 1, 7>& inputs) {
    std::uint8_t mask = 255;
    for (int n = 1; n <= 7; ++n)
        if (inputs[n] != 0) mask -= static_cast<std::uint8_t>(1u << (n - 1));
    return mask;
}

void maskToInputs(TIndexed<std::uint8_t, 1, 7>& inputs, std::uint8_t mask) {
    // This inverts makeMask: a cleared bit marks a connected input, and bit 7 is ignored.
    for (int n = 1; n <= 7; ++n)
        inputs[n] = (mask & (1u << (n - 1))) == 0 ? 1 : 0;
}

} // namespace

std::uint8_t MakeRelais1(int c) {
    return makeMask(settings.audioChannels[c].inputToRed);
}
std::uint8_t MakeRelais2(int c) {
    return makeMask(settings.audioChannels[c].inputToGreen);
}
std::uint8_t MakeRelais3(int c) {
    return makeMask(settings.audioChannels[c].inputToYellow);
}

std::uint8_t MakeRelais4(int c) {
    // bridged[k] uses bit k for k from 0 to 5, so bridged[0] alone gives 254. Bits 6 and 7 stay
    // set.
    std::uint8_t mask = 255;
    for (int k = 0; k <= 5; ++k)
        if (settings.audioChannels[c].bridged[k] != 0) mask -= static_cast<std::uint8_t>(1u << k);
    return mask;
}

void Relais1File(int c, std::uint8_t mask) {
    maskToInputs(settings.audioChannels[c].inputToRed, mask);
}
void Relais2File(int c, std::uint8_t mask) {
    maskToInputs(settings.audioChannels[c].inputToGreen, mask);
}
void Relais3File(int c, std::uint8_t mask) {
    maskToInputs(settings.audioChannels[c].inputToYellow, mask);
}

void Relais4File(int c, std::uint8_t mask) {
    for (int k = 0; k <= 5; ++k)
        settings.audioChannels[c].bridged[k] = (mask & (1u << k)) == 0 ? 1 : 0;
}

void FillSDdata() {
    // This order matters: the fill with 255 first, then the zeroed header, so name fields and
    // unused bytes read 255.
    settingsImage.fill(255);
    std::fill_n(settingsImage.begin(), headerEnd, 0);
    imageByte(0) = settingsMagic;
    imageByte(1) = settingsDevice;
    imageByte(2) = settingsVersion;

    const TDeviceOptions& o = settings.deviceOptions;
    for (const OptionByte& b : optionBytes)
        imageByte(b.offset) = o.*b.field;
    unsigned flags = 0;
    for (const OptionFlag& f : optionFlagFields)
        flags += o.*f.field;
    imageByte(optionFlagsOffset) = static_cast<std::uint8_t>(flags);

    for (int m = 0; m < 8; ++m) {
        writeName(memoryNamesOffset + nameFieldSize * m, settings.memoryName[m]);
    }
    for (int m = 0; m < 8; ++m) {
        writeName(switchNamesOffset + nameFieldSize * m, settings.switchName[m]);
    }

    for (int r = 1; r <= 16; ++r) {
        const TIRoute& route = settings.irRoutes[r];
        // The signed value passes through as its byte, and Filldata casts it back to int8, so
        // negative commands round-trip. Route r is stored at byte r−1.
        imageByte(routeCmdOffset + r - 1) = static_cast<std::uint8_t>(route.routeCmd);
        imageByte(routeSubOffset + r - 1) = route.routeSub;
        imageByte(routeRc5Offset + r - 1) = route.routeRc5;
    }

    for (int c = 0; c < maxChannels; ++c) {
        const TAudioChannel& ch = settings.audioChannels[c];
        const int base = channelBase(c);
        writeName(base, ch.channelName);
        imageByte(base + redMask) = MakeRelais1(c);
        imageByte(base + greenMask) = MakeRelais2(c);
        imageByte(base + yellowMask) = MakeRelais3(c);
        imageByte(base + bridgingMask) = MakeRelais4(c);
        for (int n = 1; n <= 7; ++n)
            imageByte(base + inputGainEnd - n) = static_cast<std::uint8_t>(2 * ch.inputGain[n]);
        for (int i = 0; i < 6; ++i)
            imageByte(base + outputAtt + i) =
                static_cast<std::uint8_t>(2 * (ch.*outputAttFields[i]));
        for (int k = 1; k <= 4; ++k)
            imageByte(base + switchActionEnd - k) = static_cast<std::uint8_t>(ch.switchAction[k]);
    }
}

void Filldata() {
    // An image whose first byte is not the magic value leaves every setting unchanged.
    if (imageByte(0) != settingsMagic) return;

    TDeviceOptions& o = settings.deviceOptions;
    for (const OptionByte& b : optionBytes)
        o.*b.field = imageByte(b.offset);
    const std::uint8_t flags = imageByte(optionFlagsOffset);
    for (const OptionFlag& f : optionFlagFields)
        o.*f.field = static_cast<std::uint8_t>(flags & f.bit);

    for (int m = 0; m < 8; ++m)
        settings.memoryName[m] = readName(memoryNamesOffset + nameFieldSize * m);
    for (int m = 0; m < 8; ++m)
        settings.switchName[m] = readName(switchNamesOffset + nameFieldSize * m);

    for (int r = 1; r <= 16; ++r) {
        TIRoute& route = settings.irRoutes[r];
        route.routeCmd = static_cast<std::int8_t>(imageByte(routeCmdOffset + r - 1));
        route.routeSub = imageByte(routeSubOffset + r - 1);
        route.routeRc5 = imageByte(routeRc5Offset + r - 1);
    }

    for (int c = 0; c < maxChannels; ++c) {
        TAudioChannel& ch = settings.audioChannels[c];
        const int base = channelBase(c);
        ch.channelName = readName(base);
        Relais1File(c, imageByte(base + redMask));
        Relais2File(c, imageByte(base + greenMask));
        Relais3File(c, imageByte(base + yellowMask));
        Relais4File(c, imageByte(base + bridgingMask));
        for (int n = 1; n <= 7; ++n)
            ch.inputGain[n] = imageByte(base + inputGainEnd - n) / 2;
        for (int i = 0; i < 6; ++i)
            ch.*outputAttFields[i] = imageByte(base + outputAtt + i) / 2;
        for (int k = 1; k <= 4; ++k)
            ch.switchAction[k] = static_cast<std::int8_t>(imageByte(base + switchActionEnd - k));
    }
}

} // namespace yelk
