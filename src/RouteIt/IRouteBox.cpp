#include "RouteIt/IRouteBox.h"

namespace yelk {

TIRouteBox* IRouteBox = nullptr;

TIRouteBox::TIRouteBox()
    : TForm("IRouteBox", 556, 483, plat::TBorderStyle::bsSizeable,
            plat::TPosition::poScreenCenter) {
    // An ordinary window: besides resizing and closing it can be minimised and maximised.
    setBorderIcons(true, true);
}

} // namespace yelk
