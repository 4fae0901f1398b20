/*
 * Draws the program's pictures with cairo (switch buttons, arrows, flags, device panels, glyphs
 * and the icon) and hands them out as GdkPixbufs. Each public maker builds a key from its name and
 * arguments with keyOf and passes it, with a size and a painting lambda, to picture. picture first
 * looks for a predrawn entry with the same key and size, and otherwise paints onto a fresh ARGB32
 * surface through drawPicture. pixbufFromSurface then turns cairo's premultiplied pixels into the
 * pixbuf's straight RGBA. The module-wide predrawnInUse and pictureRecorder decide whether the
 * table is consulted and who is told of each freshly drawn picture.
 */
#include "Pictures/Artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace yelk::art {

// The picture named `key` from the build-time table, else drawn now by `paint`.
Pixbuf picture(const std::string& key, int width, int height,
               const std::function<void(cairo_t*)>& paint);

namespace {

constexpr double pi = 3.14159265358979323846;

// A picture's name in the table of pictures drawn at build time: its function and arguments.
std::string keyOf(const char* function, std::initializer_list<int> arguments) {
    // Joins the function name and each argument with slashes, so keyOf("zoneButton", {1, 2}) gives
    // "zoneButton/1/2"; makers without arguments pass a plain name instead.
    std::string key = function;
    for (int a : arguments)
        key += "/" + std::to_string(a);
    return key;
}

const Rgb black{0, 0, 0};
const Rgb white{255, 255, 255};
const Rgb greyWire{170, 170, 170};
const Rgb greyLever{120, 120, 120};
const Rgb ringLitRed{255, 30, 30};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0) {
    // Cairo takes colour components from 0 to 1, so each 0–255 byte is divided by 255: 255 gives
    // 1.0 and 128 about 0.502.
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

Rgb shade(Rgb c, double factor) {
    // Each channel is scaled and clamped before the cast, so a factor above 1 saturates instead of
    // wrapping: 200 × 1.5 = 300 becomes 255, while 200 × 0.55 gives 110.
    auto f = [factor](unsigned char v) {
        return static_cast<unsigned char>(std::clamp(v * factor, 0.0, 255.0));
    };
    return {f(c.r), f(c.g), f(c.b)};
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, c);
    cairo_fill(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A new sub-path keeps the outline from being joined to any current point. The four quarter
    // arcs go clockwise from the top right corner, and the shape stays a rounded rectangle only
    // while r is at most half of w and of h.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void fillAndStroke(cairo_t* cr, Rgb fill, Rgb edge, double width = 1.0) {
    setColour(cr, fill);
    // The fill keeps the path so the same outline can be stroked; the stroke then consumes it,
    // leaving no path for the next shape.
    cairo_fill_preserve(cr);
    setColour(cr, edge);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

Pattern adopt(cairo_pattern_t* pattern) {
    // Destroys the pattern when the Pattern goes out of scope; cairo_set_source holds its own
    // reference, so fills already made with it are unaffected.
    return Pattern(pattern, cairo_pattern_destroy);
}

// A gradient fill with a 1-pixel outline, for the rounded, lit surfaces.
void fillAndStroke(cairo_t* cr, const Pattern& fill, Rgb edge) {
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    setColour(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void disc(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // cairo_arc joins its start to any current point with a line, so a disc drawn right after text
    // or an open path would get a stray stroke; the fill clears the path again.
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    setColour(cr, c);
    cairo_fill(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    setColour(cr, c);
    cairo_stroke(cr);
}

// Text centred horizontally on cx with its baseline at y.
void centredText(cairo_t* cr, const char* text, double cx, double y, double size, Rgb c,
                 bool bold = true) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Subtracting x_bearing as well as half the width centres the inked glyphs rather than the
    // advance, so text whose first glyph starts right of its origin still sits on cx.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
    setColour(cr, c);
    cairo_show_text(cr, text);
    // cairo_show_text leaves a current point at the end of the text; clearing the path keeps the
    // next arc or line from starting there.
    cairo_new_path(cr);
}

// A device's faceplate: dark, rounded, with a light top edge.
void faceplate(cairo_t* cr, double x, double y, double w, double h) {
    // The 0.5 offsets put the 1-pixel outline on pixel centres so it draws sharp instead of
    // blurred over two pixels, and w - 1 and h - 1 keep it inside the given box.
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
    const Pattern grad = adopt(cairo_pattern_create_linear(0, y, 0, y + h));
    cairo_pattern_add_color_stop_rgb(grad.get(), 0, 0.33, 0.33, 0.36);
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.15, 0.18, 0.18, 0.2);
    cairo_pattern_add_color_stop_rgb(grad.get(), 1, 0.09, 0.09, 0.1);
    fillAndStroke(cr, grad, {150, 150, 160});
}

// A silver knob with its pointer at about ten o'clock.
void knob(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    // The highlight's centre lies a third of the radius up and to the left, so the light seems to
    // come from the top left.
    const Pattern grad =
        adopt(cairo_pattern_create_radial(cx - r / 3, cy - r / 3, r / 6, cx, cy, r));
    cairo_pattern_add_color_stop_rgb(grad.get(), 0, 0.95, 0.95, 0.97);
    cairo_pattern_add_color_stop_rgb(grad.get(), 1, 0.5, 0.5, 0.55);
    fillAndStroke(cr, grad, {40, 40, 45});
    // The pointer runs along the angle −0.75π from 0.3 to 0.85 of the radius: with r = 10 that is
    // from 3 to 8.5 pixels off the centre, up and to the left because cairo's y grows downwards.
    const double a = -pi * 0.75;
    line(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, cx + std::cos(a) * r * 0.85,
         cy + std::sin(a) * r * 0.85, 1.5, {30, 30, 30});
}

// A round push button with a ring that is lit red or unlit white.
void ringedButton(cairo_t* cr, double cx, double cy, bool lit) {
    // The glow fades from alpha 0.8 at radius 4 to nothing at radius 7 and is painted first, so
    // the ring of radius 4.5 lies on top of it; an unlit button gets no glow.
    if (lit) {
        cairo_arc(cr, cx, cy, 7, 0, 2 * pi);
        const Pattern glow = adopt(cairo_pattern_create_radial(cx, cy, 4, cx, cy, 7));
        cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 0.1, 0.1, 0.8);
        cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 0.1, 0.1, 0);
        cairo_set_source(cr, glow.get());
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, 4.5, 0, 2 * pi);
    cairo_set_line_width(cr, 2);
    setColour(cr, lit ? ringLitRed : white);
    cairo_stroke(cr);
    disc(cr, cx, cy, 3, {120, 120, 128});
}

// A gold socket with a coloured outer ring, as on the jack strip of the main window.
void jack(cairo_t* cr, double cx, double cy, double r, Rgb ring) {
    // Three concentric discs are painted from the outside in, each covering the middle of the
    // last: the ring colour out to r, gold to 0.7 r and a dark hole of 0.3 r.
    disc(cr, cx, cy, r, ring);
    disc(cr, cx, cy, r * 0.7, {255, 224, 0});
    disc(cr, cx, cy, r * 0.3, {30, 30, 30});
}

// Switch glyph drawn for a vertical wire through a 20 x 20 area, signal flowing downwards.
void paintSwitch(cairo_t* cr, Rgb wire, ButtonState state) {
    // The wire is 3 pixels wide, from x = 8 to 11, centred on cx = 9.5 where the contacts and the
    // lever lie.
    const double x = 8, w = 3, cx = 9.5;
    const bool closed = state == ButtonState::pressed || state == ButtonState::down;
    const Rgb lever = state == ButtonState::disabled ? greyLever : black;
    // An open switch leaves the wire broken between y = 6 and 14, the two contact centres; a
    // closed one runs it through the whole height.
    if (closed) {
        fillRect(cr, x, 0, w, 20, wire);
    } else {
        fillRect(cr, x, 0, w, 6, wire);
        fillRect(cr, x, 14, w, 6, wire);
    }
    // The two contacts.
    for (double cy : {6.0, 14.0}) {
        cairo_arc(cr, cx, cy, 2, 0, 2 * pi);
        fillAndStroke(cr, wire, lever, 1);
    }
    if (closed) {
        line(cr, cx, 14, cx, 6, 1.6, lever);
    } else {
        // When open, the lever swings from the lower contact up and to the left to (2.5, 4), clear
        // of the upper contact.
        line(cr, cx, 14, 2.5, 4, 2, lever);
    }
    // Pressed and down both draw a closed switch; only down adds this triangle, pointing down from
    // y = 8 to 16.5, so the two look different.
    if (state == ButtonState::down) {
        cairo_move_to(cr, 4, 8);
        cairo_line_to(cr, 15, 8);
        cairo_line_to(cr, cx, 16.5);
        cairo_close_path(cr);
        fillAndStroke(cr, wire, black, 1);
    }
}

using Painter = void (*)(cairo_t*);

Pixbuf flagPicture(Flag which, Painter paint) {
    // The flag's enum value goes into the key, so each flag has its own table entry; every flag is
    // 21 x 15.
    return picture(keyOf("flag", {static_cast<int>(which)}), 21, 15, [paint](cairo_t* cr) {
        paint(cr);
        // A faint edge keeps white parts apart from a light background.
        cairo_rectangle(cr, 0.5, 0.5, 20, 14);
        setColour(cr, black, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    });
}

void unionFlag(cairo_t* cr) {
    const Rgb blue{1, 33, 105}, red{200, 16, 46};
    fillRect(cr, 0, 0, 21, 15, blue);
    line(cr, 0, 0, 21, 15, 3.5, white);
    line(cr, 21, 0, 0, 15, 3.5, white);
    // The red diagonals are offset from the white ones, anticlockwise, as on the real flag.
    cairo_save(cr);
    // The clip is the union of the top-left and bottom-right quarters, where each red line runs
    // shifted 0.6 pixels off its white diagonal; the next block uses the other two quarters with
    // the shift the other way.
    cairo_rectangle(cr, 0, 0, 10.5, 7.5);
    cairo_rectangle(cr, 10.5, 7.5, 10.5, 7.5);
    cairo_clip(cr);
    line(cr, -0.6, 0.6, 20.4, 15.6, 1.2, red);
    line(cr, 21.6, -0.6, 0.6, 14.4, 1.2, red);
    // Restoring drops the clip, which would otherwise hold for everything drawn after it.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 10.5, 0, 10.5, 7.5);
    cairo_rectangle(cr, 0, 7.5, 10.5, 7.5);
    cairo_clip(cr);
    line(cr, 21.6, 0.6, 0.6, 15.6, 1.2, red);
    line(cr, -0.6, -0.6, 20.4, 14.4, 1.2, red);
    cairo_restore(cr);
    // The crosses come last so that they cover the diagonals at the centre; the 3-pixel red cross
    // sits in the middle of the 5-pixel white one.
    fillRect(cr, 0, 5, 21, 5, white);
    fillRect(cr, 8, 0, 5, 15, white);
    fillRect(cr, 0, 6, 21, 3, red);
    fillRect(cr, 9, 0, 3, 15, red);
}

void germanFlag(cairo_t* cr) {
    fillRect(cr, 0, 0, 21, 5, black);
    fillRect(cr, 0, 5, 21, 5, {221, 0, 0});
    fillRect(cr, 0, 10, 21, 5, {255, 206, 0});
}

void frenchFlag(cairo_t* cr) {
    fillRect(cr, 0, 0, 7, 15, {0, 35, 149});
    fillRect(cr, 7, 0, 7, 15, white);
    fillRect(cr, 14, 0, 7, 15, {237, 41, 57});
}

void spanishFlag(cairo_t* cr) {
    const Rgb red{170, 21, 27}, gold{241, 191, 0};
    fillRect(cr, 0, 0, 21, 15, red);
    fillRect(cr, 0, 4, 21, 7, gold);
    // A hint of the coat of arms towards the hoist.
    fillRect(cr, 5, 5, 3, 5, {150, 20, 25});
}

// The outlet of a switched mains socket, centred on cx, cy.
void outlet(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy, 10, 0, 2 * pi);
    fillAndStroke(cr, {232, 232, 226}, {20, 20, 20}, 1);
    cairo_arc(cr, cx, cy, 7, 0, 2 * pi);
    fillAndStroke(cr, {196, 196, 190}, {120, 120, 116}, 1);
    disc(cr, cx - 3.5, cy, 1.4, black);
    disc(cr, cx + 3.5, cy, 1.4, black);
    fillRect(cr, cx - 1.5, cy - 7, 3, 2, {150, 150, 150});
    fillRect(cr, cx - 1.5, cy + 5, 3, 2, {150, 150, 150});
}

// The mains inlet: a black trapezoid with three pins.
void mainsInlet(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + 23.5, y + 0.5);
    cairo_line_to(cr, x + 23.5, y + 10);
    cairo_line_to(cr, x + 19, y + 15.5);
    cairo_line_to(cr, x + 5, y + 15.5);
    cairo_line_to(cr, x + 0.5, y + 10);
    cairo_close_path(cr);
    fillAndStroke(cr, {20, 20, 22}, {170, 170, 175}, 1);
    for (double px : {6.0, 12.0, 18.0})
        fillRect(cr, x + px - 1, y + (px == 12.0 ? 4 : 6), 2, 5, {200, 200, 200});
}

void rearPanel(cairo_t* cr, int width, int outlets) {
    roundedRect(cr, 0.5, 0.5, width - 1, 39, 2);
    fillAndStroke(cr, {78, 80, 88}, {170, 170, 180}, 1);
    // A one-character string with its terminator; the loop rewrites the digit as '1' + k, so the
    // outlets are numbered from 1.
    char number[2] = "1";
    for (int k = 0; k < outlets; ++k) {
        // Outlets are spaced 30 pixels apart from x = 16: four of them sit at 16, 46, 76 and 106.
        const double cx = 16 + 30 * k;
        outlet(cr, cx, 17);
        number[0] = static_cast<char>('1' + k);
        centredText(cr, number, cx, 37.5, 8, white);
    }
    // Mains inlet and the control socket that links the box to the preamp.
    const double rest = 16 + 30 * (outlets - 1) + 14;
    // rest lies 14 pixels past the last outlet's centre. With four outlets it is 16 + 90 + 14 =
    // 120, so the inlet spans x = 126 to 150; with one it is 30 and the inlet starts at 36. The
    // socket stays 13 pixels from the right edge at any width.
    mainsInlet(cr, rest + 6, 10);
    jack(cr, width - 13, 18, 6, {255, 0, 0});
    centredText(cr, "IN", width - 13, 37.5, 7, white);
}

// One period of a sine, with a red dot on the point where the switch acts.
void sineWithMark(cairo_t* cr, double x, double w, bool atPeak) {
    const double cy = 10, amp = 7;
    line(cr, x, cy, x + w, cy, 1, {150, 150, 150});
    // 41 samples over t from 0 to 1 trace one full period. y is subtracted because cairo's y grows
    // downwards, so the first half-wave rises.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double px = x + t * w, py = cy - amp * std::sin(2 * pi * t);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_set_line_width(cr, 1.6);
    setColour(cr, {70, 160, 255});
    cairo_stroke(cr);
    // At t = 1/4 the sine is at its peak, cy - amp, and at t = 1/2 it crosses the axis, so the dot
    // marks either a peak or a zero crossing.
    if (atPeak)
        disc(cr, x + w / 4, cy - amp, 2.3, {255, 40, 40});
    else
        disc(cr, x + w / 2, cy, 2.3, {255, 40, 40});
}

void checkBox(cairo_t* cr, double x, double y, bool checked) {
    cairo_rectangle(cr, x + 0.5, y + 0.5, 11, 11);
    fillAndStroke(cr, white, {40, 40, 40}, 1);
    if (checked) {
        cairo_move_to(cr, x + 2.5, y + 6);
        cairo_line_to(cr, x + 5, y + 9);
        cairo_line_to(cr, x + 9.5, y + 2.5);
        cairo_set_line_width(cr, 2);
        setColour(cr, black);
        cairo_stroke(cr);
    }
}

// The IEC power symbol: a circle broken at the top with a bar through the gap.
void powerSymbol(cairo_t* cr, double cx, double cy, Rgb c) {
    // The round cap is set only for this symbol and reset to cairo's butt cap at the end, since
    // the line cap is context state that later strokes would inherit.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The arc leaves out 0.75 radians on each side of the top (−π/2), a 1.5-radian gap for the
    // bar.
    cairo_arc(cr, cx, cy, 7, -pi / 2 + 0.75, 3 * pi / 2 - 0.75);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, c);
    cairo_stroke(cr);
    line(cr, cx, cy - 9, cx, cy - 1, 2.5, c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A lit green lamp with the "I" of "on".
void onSymbol(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy, 8.5, 0, 2 * pi);
    const Pattern grad = adopt(cairo_pattern_create_radial(cx - 3, cy - 3, 1, cx, cy, 8.5));
    cairo_pattern_add_color_stop_rgb(grad.get(), 0, 0.55, 1, 0.55);
    cairo_pattern_add_color_stop_rgb(grad.get(), 1, 0, 0.6, 0);
    fillAndStroke(cr, grad, {0, 80, 0});
    fillRect(cr, cx - 1.25, cy - 5, 2.5, 10, white);
}

// The maker's mark, fitted into a size x size square: a teal disc crossed by a white wave.
void paintMakerMark(cairo_t* cr, double size) {
    // The mark is designed on a 48 x 48 grid and scaled to the requested size, so at 16 each unit
    // becomes a third of a pixel. The scale stays on the context, which drawPicture discards after
    // painting.
    cairo_scale(cr, size / 48.0, size / 48.0);
    cairo_arc(cr, 24, 24, 22, 0, 2 * pi);
    const Pattern grad = adopt(cairo_pattern_create_linear(0, 2, 0, 46));
    cairo_pattern_add_color_stop_rgb(grad.get(), 0, 0.05, 0.55, 0.65);
    cairo_pattern_add_color_stop_rgb(grad.get(), 1, 0.0, 0.3, 0.4);
    cairo_set_source(cr, grad.get());
    cairo_fill(cr);
    cairo_move_to(cr, 8, 24);
    cairo_curve_to(cr, 14, 4, 20, 4, 24, 24);
    cairo_curve_to(cr, 28, 44, 34, 44, 40, 24);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, white);
    cairo_stroke(cr);
    disc(cr, 37, 12, 4.5, {255, 150, 0});
}

} // namespace

// Yellow, and any value not listed, falls through to the yellow colour, so every Zone gets a
// colour.
Rgb zoneColour(Zone zone) {
    switch (zone) {
    case Zone::red:
        return redZoneColour;
    case Zone::green:
        return greenZoneColour;
    case Zone::yellow:
        break;
    }
    return yellowZoneColour;
}

Pixbuf pixbufFromSurface(cairo_surface_t* surface) {
    // Only a working ARGB32 image surface has its pixels in the layout read below. Anything else,
    // or a failed pixbuf allocation, gives an empty Pixbuf.
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return {};
    // Flushing makes cairo finish any pending drawing into memory before the data is read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // Each row is addressed with its own side's stride, since cairo and GdkPixbuf may pad rows
    // differently.
    const int srcStride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    auto result = Pixbuf::adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height));
    if (!result || !src) return {};
    guchar* dst = gdk_pixbuf_get_pixels(result.get());
    const int dstStride = gdk_pixbuf_get_rowstride(result.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cairo keeps each pixel as one native-endian word, colours premultiplied by alpha.
            std::uint32_t p;
            std::memcpy(&p, src + y * srcStride + 4 * x, 4);
            // Alpha is the top byte of the word; red, green and blue are the next three bytes
            // down.
            const unsigned a = p >> 24;
            guchar* d = dst + y * dstStride + 4 * x;
            auto straight = [a](unsigned v) {
                // Undoes the premultiplication with rounding: for a = 128 and a stored 64, (64 ×
                // 255 + 64) / 128 = 128. The min keeps the result within a byte.
                return static_cast<guchar>(std::min(255u, (v * 255 + a / 2) / a));
            };
            // A fully transparent pixel has no colour to recover and would divide by zero, so it
            // becomes transparent black.
            if (a == 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
            } else {
                d[0] = straight((p >> 16) & 0xff);
                d[1] = straight((p >> 8) & 0xff);
                d[2] = straight(p & 0xff);
                d[3] = static_cast<guchar>(a);
            }
        }
    }
    return result;
}

Pixbuf drawPicture(int width, int height, const std::function<void(cairo_t*)>& paint) {
    // A new image surface starts with every channel at 0, so whatever paint leaves untouched is
    // transparent in the picture.
    auto surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    {
        // Each picture gets a fresh context with the identity transform, so translations, scales,
        // clips and line caps set by one painter never reach another. The inner scope destroys the
        // context before the surface is read.
        auto cr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(surface.get()),
                                                                     cairo_destroy);
        paint(cr.get());
    }
    return pixbufFromSurface(surface.get());
}

namespace {

// On by default, so a picture comes from the table whenever the table holds one with the same key
// and size.
bool predrawnInUse = true;
// Empty by default. When set, it is told of every picture that picture() has to draw, and never of
// one taken from the table.
std::function<void(const std::string&, const Pixbuf&)> pictureRecorder;

} // namespace

void usePredrawnPictures(bool use) {
    predrawnInUse = use;
}

void onPictureDrawn(std::function<void(const std::string& key, const Pixbuf& picture)> record) {
    pictureRecorder = std::move(record);
}

Pixbuf picture(const std::string& key, int width, int height,
               const std::function<void(cairo_t*)>& paint) {
    // The table is searched in order and the first entry matching key, width and height wins; an
    // entry with the right key but another size is passed over, and the picture is drawn instead.
    if (predrawnInUse)
        for (const PredrawnPicture& p : predrawnPictures())
            if (key == p.key && p.width == width && p.height == height) {
                // The table's pixels are wrapped without a copy and with no destroy function, with
                // rows taken as packed at 4 × width bytes. The wrapper is released on return.
                auto shared = Pixbuf::adopt(gdk_pixbuf_new_from_data(p.rgba, GDK_COLORSPACE_RGB,
                                                                     TRUE, 8, width, height,
                                                                     4 * width, nullptr, nullptr));
                // The caller owns its copy and may change it.
                return Pixbuf::adopt(gdk_pixbuf_copy(shared.get()));
            }
    // With the table off or no match, the picture is painted now. A surface that fails gives an
    // empty Pixbuf, which the recorder still receives.
    Pixbuf drawn = drawPicture(width, height, paint);
    if (pictureRecorder) pictureRecorder(key, drawn);
    return drawn;
}

Pixbuf zoneButton(Zone zone, ButtonState state) {
    // A disabled button draws its wire grey whatever the zone, and paintSwitch greys its lever
    // too.
    const Rgb wire = state == ButtonState::disabled ? greyWire : zoneColour(zone);
    // The lambda captures by reference, which holds because picture() calls it before returning.
    return picture(keyOf("zoneButton", {static_cast<int>(zone), static_cast<int>(state)}), 20, 20,
                   [&](cairo_t* cr) { paintSwitch(cr, wire, state); });
}

Pixbuf bridgeButton(Zone zone, ButtonState state) {
    return picture(keyOf("bridgeButton", {static_cast<int>(zone), static_cast<int>(state)}), 20, 20,
                   [&](cairo_t* cr) {
                       // A disabled bridge button is left blank: a transparent 20 x 20 picture.
                       if (state == ButtonState::disabled) return;
                       // The zone button's drawing mirrored on the diagonal: down becomes right.
                       cairo_matrix_t swap;
                       // The matrix maps (x, y) to (y, x): the vertical wire from x = 8 to 11
                       // becomes a horizontal one from y = 8 to 11, and the downward arrowhead
                       // points right.
                       cairo_matrix_init(&swap, 0, 1, 1, 0, 0, 0);
                       cairo_transform(cr, &swap);
                       paintSwitch(cr, zoneColour(zone), state);
                   });
}

Pixbuf arrow(Zone zone, Direction direction) {
    return picture(keyOf("arrow", {static_cast<int>(zone), static_cast<int>(direction)}), 24, 24,
                   [&](cairo_t* cr) {
                       if (direction == Direction::down) {
                           // Mapping y to 24 − y turns the up arrow into the down one: the tip at
                           // y = 1 lands at y = 23, and the shaft from y = 10 to 24 ends up from 0
                           // to 14.
                           cairo_translate(cr, 0, 24);
                           cairo_scale(cr, 1, -1);
                       }
                       const Rgb c = zoneColour(zone);
                       fillRect(cr, 10, 10, 3, 14, c);
                       cairo_move_to(cr, 11.5, 1);
                       cairo_line_to(cr, 19.5, 11);
                       cairo_line_to(cr, 3.5, 11);
                       cairo_close_path(cr);
                       // The outline is the zone colour darkened to 55 %, so a channel of 200
                       // becomes 110.
                       fillAndStroke(cr, c, shade(c, 0.55), 1);
                   });
}

Pixbuf twoConductorMark(Zone zone) {
    return picture(keyOf("twoConductorMark", {static_cast<int>(zone)}), 16, 16, [&](cairo_t* cr) {
        const Rgb c = zoneColour(zone);
        fillRect(cr, 10, 0, 3, 16, c);
        line(cr, 7, 11.5, 15.5, 4, 1.6, c);
        // The digit is centred on x = 4, left of the bar and the slash.
        centredText(cr, "2", 4, 11, 10, c);
    });
}

Pixbuf flag(Flag which) {
    // Spain, and any value not listed, falls through to the Spanish flag.
    switch (which) {
    case Flag::unitedKingdom:
        return flagPicture(which, unionFlag);
    case Flag::germany:
        return flagPicture(which, germanFlag);
    case Flag::france:
        return flagPicture(which, frenchFlag);
    case Flag::spain:
        break;
    }
    return flagPicture(which, spanishFlag);
}

Pixbuf preampFront(bool ringLit) {
    // keyOf takes ints, so the bool gives "preampFront/0" or "preampFront/1" and each lamp state
    // is stored apart.
    return picture(keyOf("preampFront", {ringLit}), 128, 32, [&](cairo_t* cr) {
        faceplate(cr, 0, 2, 128, 28);
        // Display window with the device's name.
        roundedRect(cr, 6.5, 8.5, 42, 15, 2);
        fillAndStroke(cr, {8, 18, 40}, {90, 90, 100}, 1);
        centredText(cr, "YelkI", 27.5, 20, 10, {110, 200, 255});
        knob(cr, 68, 16, 10);
        disc(cr, 89, 16, 3, {130, 130, 140});
        disc(cr, 101, 16, 3, {130, 130, 140});
        ringedButton(cr, 116, 16, ringLit);
    });
}

Pixbuf switchBoxFront(bool ringLit) {
    return picture(keyOf("switchBoxFront", {ringLit}), 128, 32, [&](cairo_t* cr) {
        faceplate(cr, 0, 5, 128, 22);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 13);
        cairo_move_to(cr, 9, 21);
        setColour(cr, white);
        cairo_show_text(cr, "GrivI");
        // Clears the current point left after the text, so the first lamp's arc is not joined to
        // it.
        cairo_new_path(cr);
        // Four status lamps, one per switched outlet.
        for (int k = 0; k < 4; ++k)
            disc(cr, 66 + 8 * k, 16, 1.8, {60, 200, 60});
        ringedButton(cr, 114, 16, ringLit);
    });
}

Pixbuf rearPanelFourSwitches() {
    // A width of 200 leaves room for four outlets, the inlet and the socket. The key is fixed
    // because nothing varies.
    return picture("rearPanelFourSwitches", 200, 40, [](cairo_t* cr) { rearPanel(cr, 200, 4); });
}

Pixbuf rearPanelOneSwitch() {
    return picture("rearPanelOneSwitch", 100, 40, [](cairo_t* cr) { rearPanel(cr, 100, 1); });
}

Pixbuf switchingPointLegend() {
    return picture("switchingPointLegend", 84, 20, [](cairo_t* cr) {
        // An unchecked box beside a zero-crossing mark, then a checked box beside a peak mark;
        // each sine is 25 pixels wide, next to its 12-pixel box.
        checkBox(cr, 0, 4, false);
        sineWithMark(cr, 15, 25, false);
        checkBox(cr, 44, 4, true);
        sineWithMark(cr, 59, 25, true);
    });
}

Pixbuf onOffGlyph(ButtonState state) {
    return picture(keyOf("onOffGlyph", {static_cast<int>(state)}), 24, 24, [&](cairo_t* cr) {
        // The switch covers the four states. For any other value nothing is painted and the
        // picture stays transparent.
        switch (state) {
        case ButtonState::up:
            powerSymbol(cr, 12, 13, {220, 0, 0});
            break;
        case ButtonState::disabled:
            powerSymbol(cr, 12, 13, {150, 150, 150});
            break;
        case ButtonState::pressed:
            onSymbol(cr, 13, 13); // sunk by a pixel while the mouse holds it
            break;
        case ButtonState::down:
            onSymbol(cr, 12, 12);
            break;
        }
    });
}

Pixbuf loadGlyph() {
    return picture("loadGlyph", 16, 16, [](cairo_t* cr) {
        const Rgb edge{130, 95, 20};
        // Back of the folder with its tab.
        cairo_move_to(cr, 0.5, 14.5);
        cairo_line_to(cr, 0.5, 2.5);
        cairo_line_to(cr, 5.5, 2.5);
        cairo_line_to(cr, 6.5, 4.5);
        cairo_line_to(cr, 12.5, 4.5);
        cairo_line_to(cr, 12.5, 14.5);
        cairo_close_path(cr);
        fillAndStroke(cr, {215, 170, 60}, edge);
        // The sheet of paper standing in it.
        cairo_rectangle(cr, 3.5, 0.5, 9, 10);
        fillAndStroke(cr, white, {110, 110, 110});
        for (double y : {3.0, 5.0, 7.0})
            line(cr, 5, y + 0.5, 11, y + 0.5, 1, {150, 150, 170});
        // Front flap, opened forward.
        cairo_move_to(cr, 0.5, 14.5);
        cairo_line_to(cr, 3.5, 7.5);
        cairo_line_to(cr, 15.5, 7.5);
        cairo_line_to(cr, 12.5, 14.5);
        cairo_close_path(cr);
        fillAndStroke(cr, {250, 210, 90}, edge);
    });
}

Pixbuf saveGlyph() {
    return picture("saveGlyph", 16, 16, [](cairo_t* cr) {
        cairo_move_to(cr, 0.5, 0.5);
        cairo_line_to(cr, 13, 0.5);
        cairo_line_to(cr, 15.5, 3);
        cairo_line_to(cr, 15.5, 15.5);
        cairo_line_to(cr, 0.5, 15.5);
        cairo_close_path(cr);
        fillAndStroke(cr, {40, 70, 160}, {15, 25, 70});
        // Metal shutter with its window, and the paper label.
        fillRect(cr, 4, 1, 8, 5, {200, 200, 210});
        fillRect(cr, 9, 2, 2, 3, {40, 70, 160});
        fillRect(cr, 3, 9, 10, 6, white);
        line(cr, 4, 11.5, 12, 11.5, 1, {160, 160, 200});
        line(cr, 4, 13.5, 12, 13.5, 1, {160, 160, 200});
    });
}

Pixbuf printerGlyph(int size) {
    return picture(keyOf("printerGlyph", {size}), size, size, [&](cairo_t* cr) {
        const double s = size;
        // The proportions are rounded to whole pixels so edges stay sharp at each size. At 16 the
        // sheet is 8 wide from x = 4 and the body spans y = 6 to 13; at 24 they are 14 wide from x
        // = 5 and 10 to 19.
        const double px = std::round(s * 0.22), pw = s - 2 * px;
        const double bodyTop = std::round(s * 0.4), bodyBottom = std::round(s * 0.8);
        // Sheet fed in at the back.
        cairo_rectangle(cr, px + 0.5, 0.5, pw - 1, bodyTop);
        fillAndStroke(cr, white, {100, 100, 100});
        // Text lines are drawn every 2 pixels from y = 3 while they fit above the body: one line
        // at size 16, three at size 24.
        for (double y = 3; y < bodyTop - 1; y += 2)
            line(cr, px + 2, y + 0.5, px + pw - 2, y + 0.5, 1, {150, 150, 170});
        // Body with its paper slot and a green lamp.
        roundedRect(cr, 0.5, bodyTop + 0.5, s - 1, bodyBottom - bodyTop, 1.5);
        fillAndStroke(cr, {190, 190, 195}, {60, 60, 65});
        line(cr, px, bodyBottom - 2.5, px + pw, bodyBottom - 2.5, 1, {40, 40, 45});
        // The lamp stays 4 pixels from the right edge at every size.
        fillRect(cr, s - 4, bodyTop + 2, 2, 2, {0, 190, 0});
        // Printed sheet coming out at the front.
        cairo_rectangle(cr, px + 0.5, bodyBottom - 2.5, pw - 1, s - bodyBottom + 2);
        fillAndStroke(cr, white, {100, 100, 100});
        line(cr, px + 2, s - 2.5, px + pw - 2, s - 2.5, 1, {40, 40, 45});
    });
}

Pixbuf makerLogo() {
    // The logo and the glyph share one drawing scaled to 48 and 16 pixels, but have different
    // keys, so each size is its own table entry.
    return picture("makerLogo", 48, 48, [](cairo_t* cr) { paintMakerMark(cr, 48); });
}

Pixbuf makerGlyph() {
    return picture("makerGlyph", 16, 16, [](cairo_t* cr) { paintMakerMark(cr, 16); });
}

Pixbuf programIcon() {
    return picture("programIcon", 48, 48, [](cairo_t* cr) {
        faceplate(cr, 1, 10, 46, 30);
        roundedRect(cr, 5.5, 15.5, 20, 9, 1.5);
        fillAndStroke(cr, {8, 18, 40}, {90, 90, 100}, 1);
        fillRect(cr, 8, 19, 8, 2, {110, 200, 255});
        jack(cr, 10, 32, 4, {255, 0, 0});
        jack(cr, 21, 32, 4, white);
        knob(cr, 36, 25, 9);
    });
}

} // namespace yelk::art
