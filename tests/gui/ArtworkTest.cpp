// The drawn pictures: sizes, alpha, content, and the colour conversion behind them.
// With YELK_ARTWORK_DIR set, every picture is also written there as a PNG (4x, nearest
// neighbour) together with 1:1 contact sheets on the window's dark and light backgrounds.

#include "Pictures/Artwork.h"

#include <gtest/gtest.h>

#include <gdk/gdk.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace yelk::art;

namespace {

// One picture with the size it must have; blank is set only for the disabled bridging buttons,
// which must be wholly transparent.
struct Picture {
    std::string name;
    Pixbuf pixbuf;
    int width, height;
    bool blank = false; // a picture that must show nothing
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Signed ints, so channel differences can go negative before std::abs.
struct Pixel {
    int r, g, b, a;
};

// Reaches the pixel through the row stride, which may be wider than width times channels; d[3] is
// alpha only for four-channel pixbufs, and the first test checks that every picture has alpha.
Pixel pixelAt(const Pixbuf& p, int x, int y) {
    const guchar* d = gdk_pixbuf_get_pixels(p.get()) + y * gdk_pixbuf_get_rowstride(p.get()) +
                      x * gdk_pixbuf_get_n_channels(p.get());
    return {d[0], d[1], d[2], d[3]};
}

// Counts pixels with any alpha above 0, partly transparent edges included.
int opaquePixels(const Pixbuf& p) {
    int n = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(p.get()); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(p.get()); ++x)
            n += pixelAt(p, x, y).a > 0;
    return n;
}

// Walks only a's width and height; the pairs compared here come from the same function and so have
// one size.
bool samePixels(const Pixbuf& a, const Pixbuf& b) {
    for (int y = 0; y < gdk_pixbuf_get_height(a.get()); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(a.get()); ++x) {
            const Pixel p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
        }
    return true;
}

// Opaque pixels close to colour c.
int pixelsOfColour(const Pixbuf& p, Rgb c) {
    int n = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(p.get()); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(p.get()); ++x) {
            const Pixel q = pixelAt(p, x, y);
            // Only fully opaque pixels count, each channel within 7 of c: (250, 10, 3) counts for
            // (255, 0, 0), while a partly transparent edge pixel never does.
            n += q.a == 255 && std::abs(q.r - c.r) < 8 && std::abs(q.g - c.g) < 8 &&
                 std::abs(q.b - c.b) < 8;
        }
    return n;
}

// Parallel arrays: zoneNames[z] and stateNames[s] name zones[z] and states[s] in picture names and
// traces.
const std::array<Zone, 3> zones{Zone::red, Zone::green, Zone::yellow};
const std::array<const char*, 3> zoneNames{"red", "green", "yellow"};
const std::array<ButtonState, 4> states{ButtonState::up, ButtonState::disabled,
                                        ButtonState::pressed, ButtonState::down};
const std::array<const char*, 4> stateNames{"up", "disabled", "pressed", "down"};

// Builds every picture in a fixed order, named for example "zone-red-up" or
// "bridge-green-disabled"; the predrawn test compares two such lists index by index, so the order
// depends only on this code.
std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    for (int z = 0; z < 3; ++z) {
        const std::string zone = zoneNames[z];
        for (int s = 0; s < 4; ++s)
            all.push_back(
                {"zone-" + zone + "-" + stateNames[s], zoneButton(zones[z], states[s]), 20, 20});
        for (int s = 0; s < 4; ++s)
            all.push_back({"bridge-" + zone + "-" + stateNames[s],
                           bridgeButton(zones[z], states[s]), 20, 20,
                           states[s] == ButtonState::disabled});
        all.push_back({"arrow-" + zone + "-up", arrow(zones[z], Direction::up), 24, 24});
        all.push_back({"arrow-" + zone + "-down", arrow(zones[z], Direction::down), 24, 24});
        all.push_back({"mark-" + zone, twoConductorMark(zones[z]), 16, 16});
    }
    all.push_back({"flag-uk", flag(Flag::unitedKingdom), 21, 15});
    all.push_back({"flag-de", flag(Flag::germany), 21, 15});
    all.push_back({"flag-fr", flag(Flag::france), 21, 15});
    all.push_back({"flag-es", flag(Flag::spain), 21, 15});
    all.push_back({"preamp-lit", preampFront(true), 128, 32});
    all.push_back({"preamp-unlit", preampFront(false), 128, 32});
    all.push_back({"switchbox-lit", switchBoxFront(true), 128, 32});
    all.push_back({"switchbox-unlit", switchBoxFront(false), 128, 32});
    all.push_back({"rear-four", rearPanelFourSwitches(), 200, 40});
    all.push_back({"rear-one", rearPanelOneSwitch(), 100, 40});
    all.push_back({"legend", switchingPointLegend(), 84, 20});
    for (int s = 0; s < 4; ++s)
        all.push_back({std::string("onoff-") + stateNames[s], onOffGlyph(states[s]), 24, 24});
    all.push_back({"load", loadGlyph(), 16, 16});
    all.push_back({"save", saveGlyph(), 16, 16});
    all.push_back({"printer-16", printerGlyph(16), 16, 16});
    all.push_back({"printer-18", printerGlyph(18), 18, 18});
    all.push_back({"logo", makerLogo(), 48, 48});
    all.push_back({"maker-glyph", makerGlyph(), 16, 16});
    all.push_back({"icon", programIcon(), 48, 48});
    return all;
}

// Nearest-neighbour scaling turns each pixel into a 4x4 block with no blending; the file takes the
// picture's name.
void writeScaled(const Picture& p, const std::string& dir) {
    auto big = Pixbuf::adopt(
        gdk_pixbuf_scale_simple(p.pixbuf.get(), p.width * 4, p.height * 4, GDK_INTERP_NEAREST));
    ASSERT_TRUE(
        gdk_pixbuf_save(big.get(), (dir + "/" + p.name + ".png").c_str(), "png", nullptr, nullptr));
}

// All pictures at 1:1, in rows no wider than 400 pixels, on the given background.
void writeContactSheet(const std::vector<Picture>& all, const std::string& path, double r, double g,
                       double b) {
    // Pictures go left to right with 6-pixel gaps; one that would end past 414 starts a new row
    // below the tallest picture of the current row. E.g. a 128-wide front at x = 300: 300 + 128 +
    // 6 = 434 > 420, so it wraps to x = 6.
    const int sheetWidth = 420, gap = 6;
    int x = gap, y = gap, rowHeight = 0;
    std::vector<std::pair<int, int>> places;
    for (const auto& p : all) {
        if (x + p.width + gap > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += p.width + gap;
        rowHeight = std::max(rowHeight, p.height);
    }
    // The height is known only after the layout pass, so the surface is created after it.
    const int height = y + rowHeight + gap;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetWidth, height),
                       cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                               cairo_destroy);
    cairo_t* cr = context.get();
    // The background is painted over the whole sheet first; each picture then goes on top through
    // its own alpha.
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    for (size_t i = 0; i < all.size(); ++i) {
        gdk_cairo_set_source_pixbuf(cr, all[i].pixbuf.get(), places[i].first, places[i].second);
        cairo_paint(cr);
    }
    context.reset();
    EXPECT_EQ(cairo_surface_write_to_png(surface.get(), path.c_str()), CAIRO_STATUS_SUCCESS);
}

} // namespace

// More than a twentieth of the area must be opaque, e.g. over 20 of a 20x20 button's 400 pixels; a
// blank picture must have none.
TEST(ArtworkTest, EveryPictureHasItsSizeAlphaAndContent) {
    for (const auto& p : allPictures()) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.pixbuf);
        EXPECT_EQ(gdk_pixbuf_get_width(p.pixbuf.get()), p.width);
        EXPECT_EQ(gdk_pixbuf_get_height(p.pixbuf.get()), p.height);
        EXPECT_TRUE(gdk_pixbuf_get_has_alpha(p.pixbuf.get()));
        if (p.blank)
            EXPECT_EQ(opaquePixels(p.pixbuf), 0);
        else
            EXPECT_GT(opaquePixels(p.pixbuf), p.width * p.height / 20);
    }
}

TEST(ArtworkTest, PicturesOfOneFamilyDiffer) {
    // For each family and zone, every unordered pair of the four states must differ: six pairs
    // each.
    for (auto make : {zoneButton, bridgeButton}) {
        for (Zone z : zones) {
            for (size_t i = 0; i < states.size(); ++i)
                for (size_t j = i + 1; j < states.size(); ++j)
                    EXPECT_FALSE(samePixels(make(z, states[i]), make(z, states[j])))
                        << stateNames[i] << " vs " << stateNames[j];
        }
    }
    for (size_t i = 0; i < states.size(); ++i)
        for (size_t j = i + 1; j < states.size(); ++j)
            EXPECT_FALSE(samePixels(onOffGlyph(states[i]), onOffGlyph(states[j])));
    EXPECT_FALSE(samePixels(arrow(Zone::red, Direction::up), arrow(Zone::red, Direction::down)));
    EXPECT_FALSE(samePixels(preampFront(true), preampFront(false)));
    EXPECT_FALSE(samePixels(switchBoxFront(true), switchBoxFront(false)));
}

TEST(ArtworkTest, ZonePicturesUseTheirZoneColour) {
    for (size_t z = 0; z < zones.size(); ++z) {
        SCOPED_TRACE(zoneNames[z]);
        const Rgb own = zoneColour(zones[z]);
        // The next zone in turn: red is checked against green, green against yellow, yellow
        // against red.
        const Rgb other = zoneColour(zones[(z + 1) % 3]);
        for (const Pixbuf& p :
             {zoneButton(zones[z], ButtonState::up), bridgeButton(zones[z], ButtonState::down),
              arrow(zones[z], Direction::up), twoConductorMark(zones[z])}) {
            // More than 10 pixels in the zone's own colour and none in the other zone's.
            EXPECT_GT(pixelsOfColour(p, own), 10);
            EXPECT_EQ(pixelsOfColour(p, other), 0);
        }
        // Greyed out: none of the zone's colour is left.
        EXPECT_EQ(pixelsOfColour(zoneButton(zones[z], ButtonState::disabled), own), 0);
    }
    EXPECT_EQ(zoneColour(Zone::yellow).g, 192); // the amber of the yellow wires
}

TEST(ArtworkTest, ArrowsContinueTheirWire) {
    // The bottom row of an upward arrow (and the top row of a downward one) is the 3-pixel wire
    // at columns 10 to 12, so that the picture joins the wire it is placed on.
    const Pixbuf up = arrow(Zone::red, Direction::up);
    const Pixbuf down = arrow(Zone::red, Direction::down);
    // On the joining row, full opacity must match columns 10 to 12 exactly: no wire pixel missing,
    // no other pixel opaque.
    for (int x = 0; x < 24; ++x) {
        const bool wire = x >= 10 && x <= 12;
        EXPECT_EQ(pixelAt(up, x, 23).a == 255, wire) << x;
        EXPECT_EQ(pixelAt(down, x, 0).a == 255, wire) << x;
    }
    // The head is where the arrow points.
    EXPECT_GT(pixelAt(up, 6, 9).a, 0);
    EXPECT_EQ(pixelAt(up, 6, 14).a, 0);
    EXPECT_GT(pixelAt(down, 6, 14).a, 0);
}

TEST(ArtworkTest, FlagsShowTheirColours) {
    const Pixbuf de = flag(Flag::germany), fr = flag(Flag::france), es = flag(Flag::spain);
    // A pixel is near a colour when each channel differs by less than 40.
    auto near = [](Pixel p, int r, int g, int b) {
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    };
    // Samples one pixel in each third: rows 2, 7 and 12 of 15 for the stripes of Germany and
    // Spain, columns 3, 10 and 17 of 21 for France.
    EXPECT_TRUE(near(pixelAt(de, 10, 2), 0, 0, 0));
    EXPECT_TRUE(near(pixelAt(de, 10, 7), 221, 0, 0));
    EXPECT_TRUE(near(pixelAt(de, 10, 12), 255, 206, 0));
    EXPECT_TRUE(near(pixelAt(fr, 3, 7), 0, 35, 149));
    EXPECT_TRUE(near(pixelAt(fr, 10, 7), 255, 255, 255));
    EXPECT_TRUE(near(pixelAt(fr, 17, 7), 237, 41, 57));
    EXPECT_TRUE(near(pixelAt(es, 15, 2), 170, 21, 27));
    EXPECT_TRUE(near(pixelAt(es, 15, 7), 241, 191, 0));
    const Pixbuf uk = flag(Flag::unitedKingdom);
    EXPECT_TRUE(near(pixelAt(uk, 10, 7), 200, 16, 46)); // centre of the red cross
    EXPECT_TRUE(near(pixelAt(uk, 6, 1), 1, 33, 105));   // blue field between the arms
    // Flags of different languages are different pictures.
    EXPECT_FALSE(samePixels(de, fr));
    EXPECT_FALSE(samePixels(fr, es));
}

// The pictures linked in at build time are the ones the drawing code draws now, and none of them
// is drawn again when the editor asks for it.
TEST(ArtworkTest, PredrawnPicturesAreWhatTheDrawingCodeDraws) {
    int drawnNow = 0;
    // The callback counts each picture the drawing code draws; with predrawn pictures in use the
    // first list must draw none.
    onPictureDrawn([&](const std::string&, const Pixbuf&) { ++drawnNow; });
    const std::vector<Picture> predrawn = allPictures();
    EXPECT_EQ(drawnNow, 0);
    usePredrawnPictures(false);
    const std::vector<Picture> drawn = allPictures();
    // Predrawn pictures and the callback are back in place before the assertions, so a failing
    // check cannot leave them changed for later tests.
    usePredrawnPictures(true);
    onPictureDrawn(nullptr);
    EXPECT_EQ(drawnNow, static_cast<int>(drawn.size()));
    ASSERT_EQ(predrawn.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Different pixbuf objects, yet the same pixels.
        EXPECT_NE(predrawn[i].pixbuf.get(), drawn[i].pixbuf.get());
        EXPECT_TRUE(samePixels(predrawn[i].pixbuf, drawn[i].pixbuf)) << drawn[i].name;
    }
}

TEST(ArtworkTest, ConversionUndoesPremultipliedAlpha) {
    // A 4x2 picture: the left half of row 0 at half alpha, the right half opaque, row 1 never
    // drawn.
    const Pixbuf p = drawPicture(4, 2, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 2, 1);
        cairo_set_source_rgba(cr, 1.0, 0.5, 0.0, 0.5);
        cairo_fill(cr);
        cairo_rectangle(cr, 2, 0, 2, 1);
        cairo_set_source_rgba(cr, 0.2, 0.4, 1.0, 1.0);
        cairo_fill(cr);
    });
    ASSERT_TRUE(p);
    // Cairo holds colour premultiplied by alpha, so (1, 0.5, 0) at 0.5 is stored as about (128,
    // 64, 0, 128); the conversion must divide back to about (255, 128, 0, 128), within the
    // rounding of both steps.
    const Pixel half = pixelAt(p, 1, 0);
    EXPECT_NEAR(half.r, 255, 2);
    EXPECT_NEAR(half.g, 128, 3);
    EXPECT_EQ(half.b, 0);
    EXPECT_NEAR(half.a, 128, 1);
    // 0.2, 0.4 and 1.0 times 255 give exactly 51, 102 and 255.
    const Pixel full = pixelAt(p, 3, 0); // byte order: red, green, blue, alpha
    EXPECT_EQ(full.r, 51);
    EXPECT_EQ(full.g, 102);
    EXPECT_EQ(full.b, 255);
    EXPECT_EQ(full.a, 255);
    const Pixel none = pixelAt(p, 0, 1);
    EXPECT_EQ(none.a, 0);

    // An RGB24 image has no alpha channel.
    SurfacePtr rgb(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2), cairo_surface_destroy);
    EXPECT_FALSE(pixbufFromSurface(rgb.get())); // only ARGB32 images are taken
    EXPECT_FALSE(pixbufFromSurface(nullptr));
}

TEST(ArtworkTest, WritesPicturesWhenAskedTo) {
    const char* dir = std::getenv("YELK_ARTWORK_DIR");
    // Skipped unless the variable is set and not empty.
    if (!dir || !*dir) GTEST_SKIP() << "YELK_ARTWORK_DIR not set";
    g_mkdir_with_parents(dir, 0755);
    const auto all = allPictures();
    for (const auto& p : all)
        writeScaled(p, dir);
    // Cairo takes channels from 0 to 1: the dark sheet is 64, 64, 80 out of 255, the light one
    // about 237, 235, 232.
    writeContactSheet(all, std::string(dir) + "/sheet-dark.png", 64 / 255.0, 64 / 255.0,
                      80 / 255.0);
    writeContactSheet(all, std::string(dir) + "/sheet-light.png", 0.93, 0.92, 0.91);
}
