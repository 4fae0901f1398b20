#pragma once
// The 1024-byte settings image: byte for byte the settings file the device reads.

#include <array>
#include <cstdint>

namespace yelk {

inline constexpr int settingsImageSize = 1024;
using TSettingsImage = std::array<std::uint8_t, settingsImageSize>;

// Working space of saving and loading; its content means nothing between them.
extern TSettingsImage settingsImage;

inline constexpr std::uint8_t settingsMagic = 175;
inline constexpr std::uint8_t settingsDevice = 1;
inline constexpr std::uint8_t settingsVersion = 1;

// Builds settingsImage from settings.
void FillSDdata();
// Unpacks settingsImage into settings; does nothing unless byte 0 is the magic byte.
void Filldata();

// Active-low relay masks of channel c: bit n-1 clear while input n feeds the zone.
std::uint8_t MakeRelais1(int c); // red
std::uint8_t MakeRelais2(int c); // green
std::uint8_t MakeRelais3(int c); // yellow
// Active-low bridging mask: bit k clear while bridged[k] is set.
std::uint8_t MakeRelais4(int c);

void Relais1File(int c, std::uint8_t mask);
void Relais2File(int c, std::uint8_t mask);
void Relais3File(int c, std::uint8_t mask);
void Relais4File(int c, std::uint8_t mask);

} // namespace yelk
