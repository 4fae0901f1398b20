/*
 * Builds the program's six windows into one WindowSet and tears them down again. CreateWindows
 * makes each window, points its global at it and appends it to the creation order; the module's
 * `current` marks the live set and refuses a second. The destructor frees the windows in reverse
 * order and clears `current`. The command line is also kept here for ParamStr.
 */
#include "MainWindow/Windows.h"

#include <stdexcept>

#include "Pictures/Artwork.h"

namespace yelk {

namespace {

WindowSet* current = nullptr;
std::vector<std::string> arguments;

template <class Box, class Global>
void create(std::unique_ptr<Box>& owner, Global*& global, std::vector<plat::TForm*>& order) {
    owner = std::make_unique<Box>();
    global = owner.get();
    order.push_back(owner.get());
}

template <class Box, class Global> void destroy(std::unique_ptr<Box>& owner, Global*& global) {
    // The global is cleared only while it still refers to this set's window; a null owner also
    // leaves it null.
    if (global == owner.get()) global = nullptr;
    owner.reset();
}

} // namespace

std::unique_ptr<WindowSet> CreateWindows() {
    if (current) throw std::logic_error("the windows already exist");
    // Every window, the dialogs included, carries the program's icon. Set once: replacing the
    // default icon re-realizes the icons of the windows that exist.
    static const bool iconSet = [] {
        gtk_window_set_default_icon(art::programIcon().get());
        return true;
    }();
    (void)iconSet;
    std::unique_ptr<WindowSet> set(new WindowSet);
    // If a window's constructor throws, `set` is destroyed on the way out, freeing the windows
    // made so far and clearing `current` again.
    current = set.get();
    create(set->yelkBox_, YelkBox, set->order_);
    create(set->aboutBox_, AboutBox, set->order_);
    create(set->sliderBox_, SliderBox, set->order_);
    create(set->editBox_, EditBox, set->order_);
    create(set->printBox_, PrintBox, set->order_);
    create(set->iRouteBox_, IRouteBox, set->order_);
    return set;
}

WindowSet* CurrentWindows() {
    return current;
}

void SetProgramArguments(int argc, char** argv) {
    arguments.assign(argv, argv + argc);
}

std::string ParamStr(int index) {
    // Out of range gives "": with only the program's name recorded, ParamStr(1) returns "".
    if (index < 0 || index >= static_cast<int>(arguments.size())) return "";
    return arguments[static_cast<std::size_t>(index)];
}

// Reverse of creation order, so the main window goes last.
WindowSet::~WindowSet() {
    destroy(iRouteBox_, IRouteBox);
    destroy(printBox_, PrintBox);
    destroy(editBox_, EditBox);
    destroy(sliderBox_, SliderBox);
    destroy(aboutBox_, AboutBox);
    destroy(yelkBox_, YelkBox);
    if (current == this) current = nullptr;
}

} // namespace yelk
