#pragma once
// Basic types of the platform layer: colours, fonts, events, errors.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace plat {

// A colour is 0x00BBGGRR: red in the lowest byte, blue in the third. Values with a bit of the top
// byte set are symbolic: they stand for the desktop theme's own colour of that role.
using TColor = std::uint32_t;

constexpr TColor RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned RedOf(TColor c) {
    return c & 0xFFu;
}
constexpr unsigned GreenOf(TColor c) {
    return (c >> 8) & 0xFFu;
}
constexpr unsigned BlueOf(TColor c) {
    return (c >> 16) & 0xFFu;
}

// `part` (0..1) of colour a mixed with the rest of b.
constexpr TColor Blend(TColor a, TColor b, double part) {
    auto mix = [part](unsigned x, unsigned y) {
        return static_cast<unsigned>(x * part + y * (1 - part) + 0.5);
    };
    return RGB(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
// Symbolic colours: the theme decides (the control's own look is restored).
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr bool IsSymbolic(TColor c) {
    return (c & 0xFF000000u) != 0;
}

// A font: a Pango family list (a Linux fallback is appended when the family is applied), the
// character height in pixels, and the styles. Built in one go: TFont("Tahoma", 11, true).
struct TFont {
    TFont() = default;
    TFont(std::string family, int pixelSize, bool bold = false)
        : family(std::move(family)), pixelSize(pixelSize), bold(bold) {}
    std::string family = "Tahoma";
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // The Pango description string actually used, e.g. "Tahoma, DejaVu Sans Bold 13px".
    std::string pangoDescription() const;
    bool operator==(const TFont&) const = default;
};

class TObject {
  public:
    virtual ~TObject() = default;
};

// Handlers receive the sender; code that calls a handler directly passes nullptr.
using TNotifyEvent = std::function<void(TObject* sender)>;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOK = 1;
constexpr int mrCancel = 2;

// Raised by a list when a row that does not exist is read.
class EListError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// Raised when a process cannot be started.
class EProcessError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace plat
