#pragma once
// The program's six windows. They are created once, main window first, and live until the set is
// destroyed; each is also reachable through its global reference (YelkBox, AboutBox, SliderBox,
// EditBox, PrintBox, IRouteBox), which the set sets while it creates the windows and clears
// before it destroys them.

#include <memory>
#include <string>
#include <vector>

#include "MainWindow/Editfenster.h"
#include "MainWindow/YelkBox.h"
#include "MainWindow/about.h"
#include "MainWindow/slide.h"
#include "PrintIt/PrintBox.h"
#include "RouteIt/IRouteBox.h"

namespace yelk {

class WindowSet {
  public:
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    ~WindowSet();

    // The windows in the order they were created.
    const std::vector<plat::TForm*>& CreationOrder() const { return order_; }

  private:
    friend std::unique_ptr<WindowSet> CreateWindows();
    WindowSet() = default;

    std::unique_ptr<TYelkBox> yelkBox_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TSliderBox> sliderBox_;
    std::unique_ptr<TEditBox> editBox_;
    std::unique_ptr<TPrintBox> printBox_;
    std::unique_ptr<TIRouteBox> iRouteBox_;
    std::vector<plat::TForm*> order_;
};

// Creates the six windows, hidden, in the order TYelkBox, TAboutBox, TSliderBox, TEditBox,
// TPrintBox, TIRouteBox; the first becomes the application's main form. The application must be
// initialised. Only one set can exist at a time (std::logic_error otherwise).
std::unique_ptr<WindowSet> CreateWindows();

// The set that exists now, or nullptr.
WindowSet* CurrentWindows();

// The command line after the toolkit has taken its own options; main() records it before the
// windows are created.
void SetProgramArguments(int argc, char** argv);
// Argument `index` (1 = the first after the program's name); "" when there is none.
std::string ParamStr(int index);

} // namespace yelk
