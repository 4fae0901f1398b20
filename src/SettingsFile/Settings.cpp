/*
 * Defines the shared settings and working values, and the two ways to reset them: ZeroFillModel
 * clears everything, and SetDefaults writes the start values over it. SetDefaults sets only some
 * fields, so each field it leaves out keeps the value it had before, which is zero right after
 * ZeroFillModel.
 */
#include "SettingsFile/Settings.h"

namespace yelk {

TSettings settings{};
std::string currentFileName;
std::int32_t currentChannel = 0;
std::uint8_t updatingUI = 0;

void SetDefaults() {
    TDeviceOptions& o = settings.deviceOptions;
    o.debugLevel = 0;
    o.powerOffAfter = 0;
    o.standbyAfter = 0;
    o.language = 1;
    o.volumeUnit = 0;
    o.volumeStep = 1;
    // Derived from volumeStep so the pair agrees: 1 gives 2, which is item 0 of the step list.
    o.volumeStepX2 = static_cast<std::uint8_t>(2 * o.volumeStep);
    o.param24 = 10;
    o.rc5Address = 19;
    o.channelCount = 6;
    o.mutingDifference = 60;
    o.brightness = 80;
    o.displayColor = 1;
    o.fadeMode = 1;
    o.textRemainTime = 40;
    o.encoderResolution = 42;
    o.switch1StandbyFlag = 0;
    o.fullOffFlag = 0;
    o.afterPowerOn = 1;
    o.buttonLightOffFlag = 0;
    o.memoryCount = 2;
    o.autoUploadFlag = autoUploadBit;
    o.switchModeFlag = switchModeBit;
    o.flag40 = 0;
    o.switchCount = 4;

    currentFileName = defaultFileName;

    // Stored as TShortName, which keeps at most 16 bytes; every name here fits.
    static constexpr std::array<const char*, maxChannels> channelNames = {
        "0 Nix",   "1 Tuner", "2 CD",      "3 TV",   "4 Stereo DVD",
        "5.1 DVD", "6 MP3",   "7 BlueRay", "8 Tape", "9 Phono"};
    for (int c = 0; c < maxChannels; ++c)
        settings.audioChannels[c].channelName = channelNames[c];

    for (int m = 0; m < 8; ++m)
        settings.memoryName[m] = "";
    for (int s = 0; s < 8; ++s)
        settings.switchName[s] = "AC OUT " + std::to_string(s + 1);

    // Input 7 is left as it is: only inputs 1 to 6 have a default routing.
    for (int c = 0; c < maxChannels; ++c) {
        TAudioChannel& ch = settings.audioChannels[c];
        for (int n = 1; n <= 6; ++n)
            ch.inputToRed[n] = ch.inputToGreen[n] = ch.inputToYellow[n] = 0;
        // All six bridged entries, two per zone, start at 1.
        for (int k = 0; k <= 5; ++k)
            ch.bridged[k] = 1;
    }
    // Channels 1 to 4 route input n to all three zones; channel 0 gets no input.
    for (int n = 1; n <= 4; ++n) {
        TAudioChannel& ch = settings.audioChannels[n];
        ch.inputToRed[n] = ch.inputToGreen[n] = ch.inputToYellow[n] = 1;
    }
    // Channel 5 splits three inputs over the zones: 4 to red, 5 to green, 6 to yellow.
    settings.audioChannels[5].inputToRed[4] = 1;
    settings.audioChannels[5].inputToGreen[5] = 1;
    settings.audioChannels[5].inputToYellow[6] = 1;

    for (int c = 0; c < maxChannels; ++c) {
        TAudioChannel& ch = settings.audioChannels[c];
        for (int k = 1; k <= 4; ++k)
            ch.switchAction[k] = 0;
        ch.attAL = ch.attAR = ch.attBL = ch.attBR = ch.attCL = ch.attCR = 0;
    }

    // routeCmd -1 marks a route disabled; only routes 1 and 2 start enabled, with commands 16 and
    // 17.
    for (int r = 1; r <= 16; ++r)
        settings.irRoutes[r] = TIRoute{-1, 0, 0};
    settings.irRoutes[1] = TIRoute{16, 9, 40}; // vol+
    settings.irRoutes[2] = TIRoute{17, 9, 41}; // vol-
}

void ZeroFillModel() {
    // Value-initialises every field: language 0 rather than 1, empty channel names, and routeCmd 0
    // on every route rather than -1.
    settings = TSettings{};
    currentFileName.clear();
    currentChannel = 0;
    updatingUI = 0;
}

} // namespace yelk
