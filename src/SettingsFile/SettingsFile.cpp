#include "SettingsFile/SettingsFile.h"

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsImage.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yelk {

namespace {

class StderrView final : public TSettingsView {
  public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    void ShowFileError(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    void SetCaption(const std::string&) override {}
    void ShowLoadedSettings() override {}
};

StderrView stderrView;
TSettingsView* view = &stderrView;

constexpr const char* errorCaption = "ERROR";
constexpr std::size_t headerReadSize = 512;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads up to `count` bytes from `offset`; returns how many arrived, or -1 (errno set).
ssize_t readAt(int fd, std::uint8_t* buffer, std::size_t count, off_t offset) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pread(fd, buffer + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

std::string readError(const std::string& name, const std::string& reason) {
    return "The settings file \"" + name + "\" could not be read: " + reason + ".";
}

// Only these three fields index tables or count rows without a test, so a foreign
// file's values are brought to the nearest valid value.
void bringIntoRange(TDeviceOptions& o) {
    o.language = std::min<std::uint8_t>(o.language, 3);
    o.channelCount = std::clamp<std::uint8_t>(o.channelCount, 2, maxChannels);
    o.memoryCount = std::clamp<std::uint8_t>(o.memoryCount, 1, 5);
}

} // namespace

void SetSettingsView(TSettingsView* newView) {
    view = newView ? newView : &stderrView;
}

void savedata(const std::string& name) {
    FillSDdata();

    // Keep the permissions of a file we replace; a new file gets the usual ones.
    int mode = 0666;
    GStatBuf st;
    if (g_stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;

    GError* error = nullptr;
    const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                          G_FILE_SET_CONTENTS_DURABLE);
    if (!g_file_set_contents_full(name.c_str(),
                                  reinterpret_cast<const gchar*>(settingsImage.data()),
                                  settingsImageSize, flags, mode, &error)) {
        const std::string reason = error ? error->message : "unknown error";
        g_clear_error(&error);
        view->ShowFileError("The settings file \"" + name + "\" could not be saved: " + reason +
                            ".");
    }
}

void loaddata(const std::string& name) {
    if (name.empty() || !g_file_test(name.c_str(), G_FILE_TEST_EXISTS)) return;

    // Non-blocking open: a FIFO must not wait for a writer; it is refused below.
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        view->ShowFileError(readError(name, std::strerror(errno)));
        return;
    }
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) {
        view->ShowFileError(readError(name, std::strerror(errno)));
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        view->ShowFileError(readError(name, "it is not a regular file"));
        return;
    }

    // Nothing reaches the settings before the whole image has been read.
    TSettingsImage image;
    image.fill(0);
    const ssize_t headerBytes = readAt(fd.get(), image.data(), headerReadSize, 0);
    if (headerBytes < 0) {
        view->ShowFileError(readError(name, std::strerror(errno)));
        return;
    }
    if (static_cast<std::size_t>(headerBytes) < headerReadSize) {
        view->ShowFileError(readError(name, "it is shorter than 512 bytes"));
        return;
    }

    const int language = settings.deviceOptions.language;
    int failedCheck = -1;
    if (image[0] != settingsMagic)
        failedCheck = 0;
    else if (image[1] != settingsDevice)
        failedCheck = 1;
    else if (image[2] != settingsVersion)
        failedCheck = 2;
    if (failedCheck >= 0) {
        view->ShowMessage(std::string(phrase(failedCheck, language)), errorCaption);
        return;
    }

    const ssize_t imageBytes = readAt(fd.get(), image.data(), settingsImageSize, 0);
    if (imageBytes < 0) {
        view->ShowFileError(readError(name, std::strerror(errno)));
        return;
    }
    if (imageBytes < settingsImageSize) {
        view->ShowFileError(readError(name, "it holds fewer than 1024 bytes"));
        return;
    }

    settingsImage = image;
    currentFileName = name;
    view->SetCaption(std::string(titleText) + " - " + name);
    Filldata();
    bringIntoRange(settings.deviceOptions);
    view->ShowLoadedSettings();
}

} // namespace yelk
