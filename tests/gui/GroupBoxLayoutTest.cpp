// A group box has a window of its own: every control in it must lie inside it (it is cut off at
// the box's edge), and no other control of the same parent may be drawn where the box is (it
// would lie below the box). Checked for all six windows, hidden controls included.

#include "MainWindow/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Platform/Platform.h"

using namespace yelk;

namespace {

struct Rect {
    int left, top, right, bottom;
};

Rect rectOf(const plat::TControl& c) {
    return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(GroupBoxLayout, ControlsLieInsideTheirGroupBoxAndOthersStayOut) {
    auto windows = CreateWindows();
    int boxes = 0;
    for (plat::TForm* form : windows->CreationOrder()) {
        std::vector<plat::TWinControl*> parents{form};
        while (!parents.empty()) {
            plat::TWinControl* parent = parents.back();
            parents.pop_back();
            for (plat::TControl* c : parent->Children())
                if (auto* w = dynamic_cast<plat::TWinControl*>(c)) parents.push_back(w);
            for (plat::TControl* c : parent->Children()) {
                auto* box = dynamic_cast<plat::TGroupBox*>(c);
                if (!box) continue;
                ++boxes;
                const Rect outer = rectOf(*box);
                for (plat::TControl* inner : box->Children()) {
                    const Rect r = rectOf(*inner);
                    const int x = box->ClientOffsetX(), y = box->ClientOffsetY();
                    EXPECT_TRUE(r.left + x >= 0 && r.top + y >= 0 &&
                                r.right + x <= outer.right - outer.left &&
                                r.bottom + y <= outer.bottom - outer.top)
                        << form->Name() << ": " << inner->Name() << " sticks out of "
                        << box->Name();
                }
                for (plat::TControl* other : parent->Children()) {
                    // A picture-less image is an invisible spot for the mouse: it may lie over a
                    // box, above which its input window stays.
                    auto* image = dynamic_cast<plat::TImage*>(other);
                    if (other == box || (image && !image->Picture())) continue;
                    EXPECT_FALSE(overlap(rectOf(*other), outer))
                        << form->Name() << ": " << other->Name() << " reaches into " << box->Name();
                }
            }
        }
    }
    EXPECT_GE(boxes, 9);
}

} // namespace
