#pragma once
// The IR routing window: the 16 infrared routes, each on its own row. Never modal; the main
// window shows and hides it.

#include "Platform/Platform.h"

namespace yelk {

class TIRouteBox : public plat::TForm {
  public:
    TIRouteBox();
};

// The one routing window; owned by the window set (Windows.h).
extern TIRouteBox* IRouteBox;

} // namespace yelk
