#pragma once
// The editor's own pictures: button glyphs, diagram arrows, flags, device views and icons.
// Every picture is drawn with Cairo at its final pixel size and comes back as a pixbuf with
// an alpha channel; areas that are not drawn are fully transparent.

#include "Platform/GObjectRef.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <functional>
#include <span>
#include <string>

namespace yelk::art {

using Pixbuf = plat::GObjectRef<GdkPixbuf>;

struct Rgb {
    unsigned char r, g, b;
};

// Colours of the three zones of the routing diagram (wires, arrows, button glyphs).
inline constexpr Rgb redZoneColour{255, 0, 0};
inline constexpr Rgb greenZoneColour{0, 128, 0};
inline constexpr Rgb yellowZoneColour{255, 192, 0}; // amber: plain yellow vanishes on light faces

enum class Zone { red, green, yellow };
Rgb zoneColour(Zone zone);

// The four faces of a speed button glyph: released, greyed, held under the mouse, latched down.
enum class ButtonState { up, disabled, pressed, down };

// 20 x 20. Zone buttons switch a vertical wire (signal flows down), bridging buttons a
// horizontal one (signal flows right). A disabled bridging button shows nothing.
Pixbuf zoneButton(Zone zone, ButtonState state);
Pixbuf bridgeButton(Zone zone, ButtonState state);

// 24 x 24, shaft centred on column 11.5 so that it continues a 3-pixel wire placed 10 to the right
// of the picture's left edge.
enum class Direction { up, down };
Pixbuf arrow(Zone zone, Direction direction);

// 16 x 16: a line crossed by a slash with the digit 2.
Pixbuf twoConductorMark(Zone zone);

// 21 x 15. The enumerators' values are the language numbers of the settings.
enum class Flag { unitedKingdom = 0, germany = 1, france = 2, spain = 3 };
Pixbuf flag(Flag which);

// 128 x 32 front views; the pairs differ only in the ring of the power button (lit red or not).
Pixbuf preampFront(bool ringLit);
Pixbuf switchBoxFront(bool ringLit);

// Rear panels of the switch box: 200 x 40 with four outlets, 100 x 40 with one. Outlet k is
// centred at x 16 + 30(k - 1), under the column of switch k.
Pixbuf rearPanelFourSwitches();
Pixbuf rearPanelOneSwitch();

// 84 x 20: unchecked box beside a sine marked at its zero crossing, checked box beside a sine
// marked at its peak.
Pixbuf switchingPointLegend();

// 24 x 24: up (and disabled) a power symbol meaning off, pressed and down an "on" symbol.
Pixbuf onOffGlyph(ButtonState state);

// 16 x 16 button glyphs.
Pixbuf loadGlyph();
Pixbuf saveGlyph();
// A printer with a sheet of paper; size 16 or 18 (any size from 12 up works).
Pixbuf printerGlyph(int size);

Pixbuf makerLogo();   // 48 x 48
Pixbuf makerGlyph();  // 16 x 16, the same mark for a button
Pixbuf programIcon(); // 48 x 48

// Draws into a fresh transparent width x height image and returns it as a pixbuf with alpha.
Pixbuf drawPicture(int width, int height, const std::function<void(cairo_t*)>& paint);
// The pictures above are drawn while the program is built, by this same drawing code (the
// generator tools/draw_artwork.cpp writes them into a source file), so that the program starts
// without drawing; each function hands out a copy of its picture from there and draws only a
// picture that the table lacks.
struct PredrawnPicture {
    const char* key; // the function's name and its arguments as numbers: "zoneButton/0/3"
    int width, height;
    const unsigned char* rgba; // width * height pixels, straight alpha
};
// Defined by the generated source file.
std::span<const PredrawnPicture> predrawnPictures();
// With false, every picture is drawn when asked for (the generator; tests comparing both).
void usePredrawnPictures(bool use);
// Receives every picture drawn from now on, with its key in the table.
void onPictureDrawn(std::function<void(const std::string& key, const Pixbuf& picture)> record);

// Copies an ARGB32 image surface (premultiplied) into a new straight-alpha RGBA pixbuf.
Pixbuf pixbufFromSurface(cairo_surface_t* surface);

} // namespace yelk::art
