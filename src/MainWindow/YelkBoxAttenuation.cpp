// The thirteen read-only attenuation fields: one under each input, two per zone output.
#include "MainWindow/YelkBox.h"

#include <array>
#include <string>

namespace yelk {

namespace {

struct Field {
    plat::TEdit* TYelkBox::*member;
    const char* name;
    int left, top;
};

constexpr std::array<Field, 13> fields{{
    {&TYelkBox::EditE1, "EditE1", 14, 86},
    {&TYelkBox::EditE2, "EditE2", 70, 86},
    {&TYelkBox::EditE3, "EditE3", 126, 86},
    {&TYelkBox::EditE4, "EditE4", 182, 86},
    {&TYelkBox::EditE5, "EditE5", 238, 86},
    {&TYelkBox::EditE6, "EditE6", 294, 86},
    {&TYelkBox::EditE7, "EditE7", 350, 86},
    {&TYelkBox::EditAL, "EditAL", 672, 57},
    {&TYelkBox::EditAR, "EditAR", 672, 88},
    {&TYelkBox::EditBL, "EditBL", 720, 57},
    {&TYelkBox::EditBR, "EditBR", 720, 88},
    {&TYelkBox::EditCL, "EditCL", 768, 57},
    {&TYelkBox::EditCR, "EditCR", 768, 88},
}};

} // namespace

void TYelkBox::CreateAttenuationControls() {
    for (const Field& f : fields) {
        auto& e = add<plat::TEdit>(*Panel1, f.name, f.left, f.top, 44, 21);
        e.setFont(verdana(11));
        e.setReadOnly(true);
        e.setText("0dB");
        this->*f.member = &e;
    }
}

} // namespace yelk
