// Draws every picture of the editor with the editor's own drawing code and writes them into a C++
// source file, which the editor is built with so that it starts without drawing them.
//
//   draw_artwork OUTPUT.cpp

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Pictures/Artwork.h"

namespace yelk::art {

// The generator itself draws everything.
std::span<const PredrawnPicture> predrawnPictures() {
    // An empty table means no picture is ever found predrawn, so the generator's own drawing never
    // depends on an earlier generated file.
    return {};
}

} // namespace yelk::art

using namespace yelk::art;

namespace {

// Every picture the editor asks for; one that is left out here is drawn when it is needed.
void drawEveryPicture() {
    // Three zones crossed with four states give twelve zone buttons and twelve bridge buttons,
    // plus one pair of arrows and one two-conductor mark per zone.
    constexpr Zone zones[] = {Zone::red, Zone::green, Zone::yellow};
    constexpr ButtonState states[] = {ButtonState::up, ButtonState::disabled, ButtonState::pressed,
                                      ButtonState::down};
    for (Zone z : zones) {
        for (ButtonState s : states) {
            zoneButton(z, s);
            bridgeButton(z, s);
        }
        arrow(z, Direction::up);
        arrow(z, Direction::down);
        twoConductorMark(z);
    }
    for (Flag f : {Flag::unitedKingdom, Flag::germany, Flag::france, Flag::spain})
        flag(f);
    for (bool lit : {false, true}) {
        preampFront(lit);
        switchBoxFront(lit);
    }
    rearPanelFourSwitches();
    rearPanelOneSwitch();
    switchingPointLegend();
    for (ButtonState s : states)
        onOffGlyph(s);
    loadGlyph();
    saveGlyph();
    printerGlyph(16);
    printerGlyph(18);
    makerLogo();
    makerGlyph();
    programIcon();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    // With predrawn pictures switched off, every request runs the drawing code, so the callback
    // below sees each picture.
    usePredrawnPictures(false);
    std::vector<std::pair<std::string, Pixbuf>> drawn;
    // Pictures are kept in drawing order, and the vector index becomes the number in each array's
    // name, which ties an array to its row in the table.
    onPictureDrawn([&](const std::string& key, const Pixbuf& p) { drawn.emplace_back(key, p); });
    drawEveryPicture();

    // Output goes to a ".new" file that is renamed only after every write succeeds, so a failed
    // run leaves any earlier output file in place.
    const std::string path = argv[1], temporary = path + ".new";
    {
        std::ofstream out(temporary);
        out << "// Made by draw_artwork from the drawing code in src/Pictures/Artwork.cpp.\n"
               "#include \"Pictures/Artwork.h\"\n\nnamespace yelk::art {\n\nnamespace {\n\n";
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            GdkPixbuf* p = drawn[i].second.get();
            // Rows can be padded, so each row starts at y times the rowstride and only its first
            // 4*w bytes are written; for w=10 and stride 44, four bytes per row are skipped.
            const int w = gdk_pixbuf_get_width(p), h = gdk_pixbuf_get_height(p);
            const int stride = gdk_pixbuf_get_rowstride(p);
            const guchar* pixels = gdk_pixbuf_get_pixels(p);
            out << "const unsigned char picture" << i << "[] = {";
            for (int y = 0; y < h; ++y) {
                out << "\n   ";
                for (int x = 0; x < 4 * w; ++x)
                    out << ' ' << static_cast<int>(pixels[y * stride + x]) << ',';
            }
            out << "\n};\n\n";
        }
        out << "const PredrawnPicture pictures[] = {\n";
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            GdkPixbuf* p = drawn[i].second.get();
            // The key is written between quotes exactly as it is, with no escaping.
            out << "    {\"" << drawn[i].first << "\", " << gdk_pixbuf_get_width(p) << ", "
                << gdk_pixbuf_get_height(p) << ", picture" << i << "},\n";
        }
        out << "};\n\n} // namespace\n\nstd::span<const PredrawnPicture> predrawnPictures() {\n"
               "    return pictures;\n}\n\n} // namespace yelk::art\n";
        // A stream stays failed after any failed write, so this one check after the last write
        // covers all of them.
        if (!out) {
            std::perror(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        return 1;
    }
    return 0;
}
