// Feeds arbitrary bytes to the settings-file reader, through a real file so that
// the size checks, the header checks and the unpacking all run.
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct QuietView final : yelk::TSettingsView {
    void ShowMessage(const std::string&, const std::string&) override {}
    void ShowFileError(const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void ShowLoadedSettings() override {
        // What the rest of the program relies on after every load.
        const auto& o = yelk::settings.deviceOptions;
        if (o.language > 3 || o.channelCount < 2 || o.channelCount > 10 || o.memoryCount < 1 ||
            o.memoryCount > 5)
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietView view;
    static const int fd = memfd_create("settings", 0);
    static const std::string name = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0) std::abort();
    yelk::SetSettingsView(&view);
    yelk::ZeroFillModel();
    yelk::SetDefaults();
    if (ftruncate(fd, 0) != 0) std::abort();
    if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    yelk::loaddata(name);
    return 0;
}
