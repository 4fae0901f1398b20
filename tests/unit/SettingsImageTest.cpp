/*
 * Checks the conversion between the TSettings model and the 1024-byte settingsImage. FillSDdata
 * writes the model into the image, Filldata reads the image into the model, and ZeroFillModel
 * clears the model so that values read afterwards can only come from the image. The expected
 * default image is built independently with ImageBuilder from the documented layout. Seeded random
 * models and random images are then pushed through both directions, with readBits masking the bits
 * the reader takes in. Further tests cover the inverted relay masks, signed bytes, doubled gains
 * and UTF-8 name fields cut at character boundaries.
 */
#include "SettingsFile/SettingsImage.h"
#include "SettingsFile/Settings.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace yelk::test {
namespace {

// Collects bytes through chained calls. Each value is cut to its low 8 bits, and take returns a
// copy of what was collected.
class ImageBuilder {
  public:
    ImageBuilder& bytes(std::initializer_list<int> values) {
        for (int v : values)
            image_.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    ImageBuilder& repeat(int count, int value) {
        image_.insert(image_.end(), count, static_cast<std::uint8_t>(value));
        return *this;
    }
    ImageBuilder& text(std::string_view s) {
        image_.insert(image_.end(), s.begin(), s.end());
        return *this;
    }
    // A 16-byte name field as the device expects it.
    ImageBuilder& name(std::string_view s) {
        // A field is the text, one 0 byte, then 255s up to 16 bytes, so s must not exceed 15
        // bytes. For example, an empty name gives 0 followed by fifteen 255s.
        return text(s).bytes({0}).repeat(15 - int(s.size()), 255);
    }
    std::vector<std::uint8_t> take() { return image_; }

  private:
    std::vector<std::uint8_t> image_;
};

// The image of the defaults, written out from the device's format description
// rather than from the code under test.
std::vector<std::uint8_t> defaultImage() {
    ImageBuilder b;
    // Header bytes plus padding fill 0x000–0x00F. The 22 option bytes then start at 0x010, for
    // example language 1 and rc5Address 19.
    b.bytes({175, 1, 1}).repeat(13, 0);
    b.bytes({1, 19, 6, 0, 60, 2, 80, 1, 40, 0, 42, 0, 48, 1, 1, 2, 4, 0, 0, 0, 10, 0});
    // Padding to 0x03F, followed by eight memory names at 0x040 and eight switch names at 0x0C0.
    b.repeat(26, 0);
    for (int m = 0; m < 8; ++m)
        b.name("");
    for (int s = 1; s <= 8; ++s)
        b.name("AC OUT " + std::to_string(s));
    // Three rows of 16 bytes at 0x140–0x16F hold the IR routes, with route r in column r−1. In the
    // first row, routes 3 to 16 are 255, which is routeCmd −1. A fourth row of 255 ends at 0x17F.
    b.bytes({16, 17}).repeat(14, 255);
    b.bytes({9, 9}).repeat(14, 0);
    b.bytes({40, 41}).repeat(14, 0);
    b.repeat(16, 255);
    const std::array<const char*, 10> names = {"0 Nix",        "1 Tuner", "2 CD",  "3 TV",
                                               "4 Stereo DVD", "5.1 DVD", "6 MP3", "7 BlueRay",
                                               "8 Tape",       "9 Phono"};
    const std::array<std::array<int, 3>, 10> masks = {{{255, 255, 255},
                                                       {254, 254, 254},
                                                       {253, 253, 253},
                                                       {251, 251, 251},
                                                       {247, 247, 247},
                                                       {247, 239, 223},
                                                       {255, 255, 255},
                                                       {255, 255, 255},
                                                       {255, 255, 255},
                                                       {255, 255, 255}}};
    // Each of the ten channels takes 64 bytes from 0x180. The name takes 16 bytes, the three relay
    // masks sit at +0x10, and the bridging byte 192 sits at +0x16. Thirteen gain bytes at +0x19
    // and four switch actions at +0x2C follow, ending at 0x3FF.
    for (int c = 0; c < 10; ++c) {
        b.name(names[c]);
        b.bytes({masks[c][0], masks[c][1], masks[c][2]}).repeat(3, 255);
        b.bytes({192}).repeat(2, 255);
        b.repeat(13, 0).repeat(6, 255).repeat(4, 0).repeat(16, 255);
    }
    return b.take();
}

// Each byte is compared separately, so a failure names its offset.
TEST_F(SettingsTest, DefaultModelGivesTheDocumentedImageByteForByte) {
    FillSDdata();
    const std::vector<std::uint8_t> expected = defaultImage();
    ASSERT_EQ(expected.size(), 1024u);
    for (int i = 0; i < 1024; ++i)
        EXPECT_EQ(settingsImage[i], expected[i]) << "offset 0x" << std::hex << i;
}

// Channels 1 to 4 route input c to all three relays. Channel 5 splits inputs 4, 5 and 6 onto red,
// green and yellow, which matches the masks 247, 239 and 223 above. Every bridging flag is 1.
TEST_F(SettingsTest, DefaultsLeaveTheDocumentedModel) {
    const TSettings& s = settings;
    for (int c = 0; c < 10; ++c) {
        const TAudioChannel& ch = s.audioChannels[c];
        for (int n = 1; n <= 7; ++n) {
            const bool allZones = c >= 1 && c <= 4 && n == c;
            EXPECT_EQ(ch.inputToRed[n], allZones || (c == 5 && n == 4)) << c << "/" << n;
            EXPECT_EQ(ch.inputToGreen[n], allZones || (c == 5 && n == 5)) << c << "/" << n;
            EXPECT_EQ(ch.inputToYellow[n], allZones || (c == 5 && n == 6)) << c << "/" << n;
        }
        for (int k = 0; k <= 5; ++k)
            EXPECT_EQ(ch.bridged[k], 1);
    }
    EXPECT_EQ(s.irRoutes[3].routeCmd, -1);
    EXPECT_EQ(s.irRoutes[16].routeCmd, -1);
    EXPECT_EQ(s.deviceOptions.autoUploadFlag, 16);
    EXPECT_EQ(s.deviceOptions.switchModeFlag, 32);
    EXPECT_EQ(currentFileName, "YelkI.kfg");
}

// Assignment keeps the first 16 bytes of a longer string.
TEST(ShortName, KeepsAtMostSixteenBytes) {
    TShortName name = "abcdefghijklmnopqrst";
    EXPECT_EQ(name.view(), "abcdefghijklmnop");
    name = "";
    EXPECT_TRUE(name.empty());
}

// The masks are inverted: a routed input n clears bit n−1. All seven inputs on therefore leave
// only bit 7, which is 128.
TEST_F(SettingsTest, RelayMasksRoundTrip) {
    TAudioChannel& ch = settings.audioChannels[3];
    for (int n = 1; n <= 7; ++n)
        ch.inputToRed[n] = 1;
    EXPECT_EQ(MakeRelais1(3), 128);
    Relais1File(3, MakeRelais1(3));
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(ch.inputToRed[n], 1);

    // Bit 7 of a relay mask and bits 6 and 7 of the bridging mask mean nothing.
    Relais2File(3, 0x7F);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(ch.inputToGreen[n], 0);
    Relais4File(3, 0x3F);
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(ch.bridged[k], 0);
}

TEST_F(SettingsTest, SignedAndDoubledValuesSurviveTheImage) {
    TAudioChannel& ch = settings.audioChannels[9];
    ch.switchAction[2] = -6;
    settings.irRoutes[16].routeCmd = -41;
    FillSDdata();
    // switchAction[k] sits at channel base + 0x30 − k, and −6 is stored as 250. The routeCmd of
    // route 16 at 0x14F is stored as 215 for −41.
    EXPECT_EQ(settingsImage[0x180 + 9 * 64 + 0x30 - 2], 250);
    EXPECT_EQ(settingsImage[0x14F], 215);

    // Gains and attenuations are stored doubled. Clearing the model between write and read shows
    // that each value from 0 to 20 comes back only from the image.
    for (int value = 0; value <= 20; ++value) {
        for (int n = 1; n <= 7; ++n)
            ch.inputGain[n] = value;
        ch.attAL = ch.attAR = ch.attBL = ch.attBR = ch.attCL = ch.attCR = value;
        FillSDdata();
        ZeroFillModel();
        Filldata();
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(ch.inputGain[n], value);
        EXPECT_EQ(ch.attCR, value);
    }
    EXPECT_EQ(ch.switchAction[2], -6);
    EXPECT_EQ(settings.irRoutes[16].routeCmd, -41);

    // This byte is channel 0's inputGain[1]. 41 reads back as 20, so the reader halves the byte
    // and drops bit 0.
    settingsImage[0x180 + 0x1F] = 41; // an odd byte from a foreign file
    Filldata();
    EXPECT_EQ(settings.audioChannels[0].inputGain[1], 20);
}

// A name is saved as the whole characters that fit into 15 bytes, so that the file never
// holds half a character; what the field holds comes back unchanged.
TEST_F(SettingsTest, NameFieldsKeepWholeCharacters) {
    struct Case {
        std::string name, saved;
    };
    // A UTF-8 é takes 2 bytes, so eight of them (16 bytes) keep seven. The euro sign takes 3 bytes
    // and is kept only when it ends by byte 15: 12 + 3 fits, 13 + 3 does not. The same holds for
    // the 4-byte emoji: 11 + 4 is kept, 12 + 4 is dropped.
    const Case cases[] = {
        {"abcdefghijklmnop", "abcdefghijklmno"}, // 16 bytes of ASCII
        {"abcdefghijklmno", "abcdefghijklmno"},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", // 16 bytes
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {"abcdefghijklm\u20ac", "abcdefghijklm"},     // the 15th byte is inside the euro sign
        {"abcdefghijkl\u20ac", "abcdefghijkl\u20ac"}, // the euro sign ends at byte 15
        {"abcdefghijk\U0001F600x", "abcdefghijk\U0001F600"},
        {"abcdefghijkl\U0001F600", "abcdefghijkl"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.audioChannels[0].channelName = c.name;
        settings.switchName[3] = c.name;
        settings.memoryName[7] = c.name;
        FillSDdata();
        // These are channel 0's name, switch name 3 and memory name 7.
        for (int field : {0x180, 0x0C0 + 16 * 3, 0x040 + 16 * 7}) {
            std::string expected = c.saved;
            expected += '\0';
            // The expected field is the saved text, one 0 byte, then 0xFF up to 16 bytes.
            expected.append(15 - c.saved.size(), '\xFF');
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&settingsImage[field]), 16),
                      expected)
                << "field 0x" << std::hex << field;
        }
        Filldata();
        EXPECT_EQ(settings.audioChannels[0].channelName.view(), c.saved);
    }
}

// Fields holding half a character (files of earlier versions, which cut names by bytes) or
// no 0 byte (foreign files) are read as valid text.
TEST_F(SettingsTest, BrokenNameFieldsAreRepaired) {
    struct Case {
        std::string field, name;
    };
    // Half a euro sign after 13 bytes becomes U+FFFD, which makes 16 bytes. After 14 bytes of é,
    // the 3-byte replacement would need 17 bytes. A field without a 0 byte is read as all 16
    // bytes, which TShortName can hold.
    const Case cases[] = {
        {"abcdefghijklm\xE2\x82", "abcdefghijklm\xEF\xBF\xBD"},
        // Here the replacement would not fit into 16 bytes and is dropped whole.
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\xC3",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
        {std::string(16, 'x'), std::string(16, 'x')}, // no 0 byte: read whole
    };
    SetDefaults();
    FillSDdata();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is refilled with 0xFF each round so the previous case leaves nothing behind.
        // The 0 byte is written only when the text is shorter than 16 bytes.
        std::fill_n(settingsImage.begin() + 0x180, 16, 0xFF);
        std::copy(c.field.begin(), c.field.end(), settingsImage.begin() + 0x180);
        if (c.field.size() < 16) settingsImage[0x180 + c.field.size()] = 0;
        Filldata();
        EXPECT_EQ(settings.audioChannels[0].channelName.view(), c.name);
    }
}

// With byte 0 wrong, Filldata leaves the model exactly as it was, including the language byte
// changed to 3.
TEST_F(SettingsTest, WrongMagicByteLeavesTheModelAlone) {
    FillSDdata();
    settingsImage[0] = 0;
    settingsImage[0x010] = 3;
    const TSettings before = settings;
    Filldata();
    EXPECT_EQ(settings, before);
}

// Random models with values of each stored field's full width.
TSettings randomModel(std::mt19937& rng) {
    // Option bytes take any value from 0 to 255. Flags are 0 or a single bit, 1 to 64 in list
    // order, matching autoUploadFlag 16 and switchModeFlag 32 in the defaults. Names have 0 to 15
    // characters from '!' to 'z'. Gains and attenuations range from 0 to 127, so their doubled
    // bytes still fit.
    auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xFF); };
    auto flag = [&] { return static_cast<std::uint8_t>(rng() & 1); };
    auto name = [&] {
        std::string s;
        const int length = static_cast<int>(rng() % 16);
        for (int i = 0; i < length; ++i)
            s += static_cast<char>('!' + rng() % 90);
        return TShortName(s);
    };
    TSettings s;
    TDeviceOptions& o = s.deviceOptions;
    for (std::uint8_t* f :
         {&o.language,          &o.rc5Address,       &o.irRoutingEnabled, &o.channelCount,
          &o.volumeUnit,        &o.mutingDifference, &o.volumeStepX2,     &o.brightness,
          &o.displayColor,      &o.fadeMode,         &o.textRemainTime,   &o.powerOffAfter,
          &o.encoderResolution, &o.standbyAfter,     &o.afterPowerOn,     &o.param24,
          &o.memoryCount,       &o.debugLevel,       &o.switchCount,      &o.switchOffAtStandby,
          &o.switchOffAtOff,    &o.switchPhase})
        *f = byte();
    int bit = 1;
    for (std::uint8_t* f : {&o.switch1StandbyFlag, &o.buttonLightOffFlag, &o.fullOffFlag,
                            &o.countdownFlag, &o.autoUploadFlag, &o.switchModeFlag, &o.flag40}) {
        *f = flag() ? static_cast<std::uint8_t>(bit) : 0;
        bit <<= 1;
    }
    for (int m = 0; m < 8; ++m)
        s.memoryName[m] = name(), s.switchName[m] = name();
    for (int r = 1; r <= 16; ++r)
        s.irRoutes[r] = TIRoute{static_cast<std::int8_t>(byte()), byte(), byte()};
    for (int c = 0; c < 10; ++c) {
        TAudioChannel& ch = s.audioChannels[c];
        ch.channelName = name();
        for (int n = 1; n <= 7; ++n) {
            ch.inputToRed[n] = flag(), ch.inputToGreen[n] = flag(), ch.inputToYellow[n] = flag();
            ch.inputGain[n] = byte() / 2;
        }
        for (int k = 0; k <= 5; ++k)
            ch.bridged[k] = flag();
        for (std::int32_t* a : {&ch.attAL, &ch.attAR, &ch.attBL, &ch.attBR, &ch.attCL, &ch.attCR})
            *a = byte() / 2;
        for (int k = 1; k <= 4; ++k)
            ch.switchAction[k] = static_cast<std::int8_t>(byte());
    }
    return s;
}

TEST_F(SettingsTest, RandomModelsSurviveImageRoundTrip) {
    // A fixed seed makes a failing round reproducible.
    std::mt19937 rng(20261214);
    for (int round = 0; round < 200; ++round) {
        const TSettings original = randomModel(rng);
        settings = original;
        // volumeStep is not in the image. Setting 5 before writing and 2 before reading shows that
        // the reader leaves the field alone.
        settings.deviceOptions.volumeStep = 5;
        FillSDdata();
        ZeroFillModel();
        settings.deviceOptions.volumeStep = 2;
        Filldata();
        TSettings expected = original;
        expected.deviceOptions.volumeStep = 2; // not in the image: keeps its value
        ASSERT_EQ(settings, expected) << "round " << round;
    }
}

// Which bits of each image byte the reader takes in (names handled separately).
std::array<std::uint8_t, 1024> readBits() {
    // The mask marks the bits the reader takes in, per offset; name fields are compared
    // separately. The option byte 0x01C keeps 7 bits, and the route rows keep whole bytes. For
    // each channel, the relay masks keep 7 bits, the bridging byte 6, the doubled gains all but
    // bit 0, and the switch actions all 8.
    std::array<std::uint8_t, 1024> bits{};
    for (int i = 0x00F; i <= 0x025; ++i)
        bits[i] = 0xFF;
    bits[0x01C] = 0x7F;
    for (int i = 0x140; i < 0x170; ++i)
        bits[i] = 0xFF;
    for (int c = 0; c < 10; ++c) {
        const int base = 0x180 + 64 * c;
        bits[base + 0x10] = bits[base + 0x11] = bits[base + 0x12] = 0x7F;
        bits[base + 0x16] = 0x3F;
        for (int i = 0x19; i <= 0x25; ++i)
            bits[base + i] = 0xFE;
        for (int i = 0x2C; i <= 0x2F; ++i)
            bits[base + i] = 0xFF;
    }
    return bits;
}

TEST_F(SettingsTest, RandomImagesSurviveModelRoundTrip) {
    std::mt19937 rng(1024);
    const auto bits = readBits();
    std::vector<int> nameFields;
    for (int m = 0; m < 16; ++m)
        nameFields.push_back(0x040 + 16 * m);
    for (int c = 0; c < 10; ++c)
        nameFields.push_back(0x180 + 64 * c);

    for (int round = 0; round < 200; ++round) {
        TSettingsImage original;
        for (auto& b : original)
            b = static_cast<std::uint8_t>(rng() & 0xFF);
        // A valid header is needed, or Filldata would leave the cleared model alone.
        original[0] = 175, original[1] = 1, original[2] = 1;
        std::vector<int> nameLengths;
        for (int field : nameFields) {
            // Valid UTF-8 of up to 15 bytes, with characters of one to four bytes.
            static const std::string characters[] = {"a",      "Z",      "!",
                                                     "\u00e9", "\u20ac", "\U0001F600"};
            const std::size_t wanted = rng() % 16;
            std::string name;
            // Random characters are added while they fit into wanted bytes, and building stops
            // after the fourth miss. The result is valid UTF-8 of at most 15 bytes, so the 0 byte
            // still lands inside the field.
            for (int misses = 0; misses < 4;) {
                const std::string& next = characters[rng() % std::size(characters)];
                if (name.size() + next.size() <= wanted)
                    name += next;
                else
                    ++misses;
            }
            std::copy(name.begin(), name.end(), original.begin() + field);
            original[field + static_cast<int>(name.size())] = 0;
            nameLengths.push_back(static_cast<int>(name.size()));
        }
        // Each round goes from image to model to image. Clearing the model first keeps values from
        // an earlier round out.
        settingsImage = original;
        ZeroFillModel();
        Filldata();
        FillSDdata();
        for (int i = 0; i < 1024; ++i)
            ASSERT_EQ(settingsImage[i] & bits[i], original[i] & bits[i])
                << "round " << round << " offset 0x" << std::hex << i;
        // Comparing up to and including index nameLengths[f] also checks the 0 byte after each
        // name.
        for (std::size_t f = 0; f < nameFields.size(); ++f)
            for (int i = 0; i <= nameLengths[f]; ++i)
                ASSERT_EQ(settingsImage[nameFields[f] + i], original[nameFields[f] + i]);
    }
}

} // namespace
} // namespace yelk::test
