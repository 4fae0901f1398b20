// The main window's frame, the jack strip above the diagram, and the creation handler.
#include "MainWindow/YelkBox.h"

#include <array>
#include <string>

#include "LanguageTexts/LanguageTexts.h"
#include "Pictures/Artwork.h"
#include "PrintIt/PrintBox.h"
#include "SettingsFile/Settings.h"

namespace yelk {

TYelkBox* YelkBox = nullptr;

namespace {

constexpr plat::TColor gold = plat::RGB(255, 224, 0);
constexpr plat::TColor amber = plat::RGB(255, 192, 0);
constexpr plat::TColor storedYellow = plat::RGB(255, 255, 0);

// One pair of jacks: the x of the left outer ring and the shape numbers of each jack's body,
// inner ring and outer ring.
struct JackPair {
    int left;
    std::array<int, 3> leftJack;  // body, inner ring, outer ring
    std::array<int, 3> rightJack; // body, inner ring, outer ring
};

// Inputs 1..7, then ExOUT, ExIN and OUT red, green, yellow.
constexpr std::array<JackPair, 16> jackPairs{{
    {30, {1, 2, 3}, {4, 5, 6}},
    {86, {7, 9, 8}, {10, 12, 11}},
    {142, {13, 15, 14}, {16, 18, 17}},
    {198, {19, 21, 20}, {22, 24, 23}},
    {254, {25, 27, 26}, {28, 30, 29}},
    {310, {31, 33, 32}, {34, 36, 35}},
    {366, {91, 93, 92}, {94, 96, 95}},
    {414, {37, 39, 38}, {40, 42, 41}},
    {446, {43, 45, 44}, {46, 48, 47}},
    {478, {49, 51, 50}, {52, 54, 53}},
    {534, {55, 57, 56}, {58, 60, 59}},
    {578, {61, 63, 62}, {64, 66, 65}},
    {622, {67, 69, 68}, {70, 72, 71}},
    {686, {73, 75, 74}, {76, 78, 77}},
    {734, {79, 81, 80}, {82, 84, 83}},
    {782, {85, 87, 86}, {88, 90, 89}},
}};

std::string shapeName(int n) {
    return "Shape" + std::to_string(n);
}

} // namespace

plat::TFont TYelkBox::tahoma(int pixels, bool bold) {
    return {"Tahoma", pixels, bold};
}

plat::TFont TYelkBox::verdana(int pixels) {
    return {"Verdana", pixels};
}

TYelkBox::TYelkBox()
    : TForm("YelkBox", 840, 560, plat::TBorderStyle::bsDialog, plat::TPosition::poScreenCenter) {
    YelkBox = this;
    setIcon(art::programIcon().get());

    CreateJackStrip();

    Panel1 = &add<plat::TPanel>(*this, "Panel1", 12, 32, 816, 516);
    Panel1->setFont(tahoma(13));
    OpenDialog1 = std::make_unique<plat::TOpenDialog>(this);
    OpenDialog1->Filter = "Morlu Config (*.kfg)|*.kfg|All (*.*)|*.*";
    OpenDialog1->DefaultExt = ".kfg";
    SaveDialog1 = std::make_unique<plat::TSaveDialog>(this);

    // Wires first: controls created later lie above them.
    CreateRoutingControls();
    CreateAttenuationControls();
    CreateChannelControls();
    CreateSwitchControls();
    CreateOptionControls();
    // Tab first along the inputs' fields, past the zone summaries (which never take the focus)
    // to the outputs' fields, then through the group boxes as they are read; the other controls
    // follow in the order they were made.
    Panel1->setTabOrderFirst({EditE1,    EditE2,     EditE3,    EditE4,   EditE5,    EditE6,
                              EditE7,    EditRed,    EditGrn,   EditYel,  EditAL,    EditAR,
                              EditBL,    EditBR,     EditCL,    EditCR,   GroupBox4, GroupBox1,
                              GroupBox3, GroupBoxMM, GroupBox2, GroupBox5});

    ConnectChannelHandlers();
    ConnectLanguageHandlers();
    ConnectFileHandlers();
    ConnectReportHandlers();
    OnShow = [this](plat::TObject* sender) { FormShow(sender); };
    ConnectStyleHandlers();
    ConnectAboutHandlers();

    FormCreate();
}

TYelkBox::~TYelkBox() {
    if (YelkBox == this) YelkBox = nullptr;
    // Neither a later load nor a later report may reach a window that is gone.
    SetSettingsView(nullptr);
    SetReportControls(nullptr);
}

void TYelkBox::CreateJackStrip() {
    // Shapes are created in number order, so a higher number lies above a lower one.
    struct Placement {
        int left, top, width, height;
    };
    std::array<Placement, 97> at{};
    for (const JackPair& p : jackPairs) {
        for (int side = 0; side < 2; ++side) {
            const auto& jack = side == 0 ? p.leftJack : p.rightJack;
            const int outer = p.left + 8 * side;
            at[jack[0]] = {outer + 4, 8, 20, 18};
            at[jack[1]] = {outer + 2, 25, 24, 4};
            at[jack[2]] = {outer, 28, 28, 4};
        }
    }
    for (int n = 1; n <= 96; ++n) {
        auto& s = add<plat::TShape>(*this, shapeName(n), at[n].left, at[n].top, at[n].width,
                                    at[n].height);
        s.setBrushColor(storedYellow);
    }
}

void TYelkBox::FormCreate() {
    setCaption(std::string(titleText));
    for (int n = 1; n <= 96; ++n)
        if (auto* s = FindAs<plat::TShape>(shapeName(n))) s->setBrushColor(gold);
    for (const JackPair& p : jackPairs) {
        if (auto* s = FindAs<plat::TShape>(shapeName(p.leftJack[2])))
            s->setBrushColor(plat::RGB(255, 0, 0));
        if (auto* s = FindAs<plat::TShape>(shapeName(p.rightJack[2])))
            s->setBrushColor(plat::RGB(255, 255, 255));
    }
    // Amber stands out on light backgrounds too, where yellow would not.
    SetWireColour(2, amber);
}

} // namespace yelk
