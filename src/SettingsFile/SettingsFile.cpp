#include "SettingsFile/SettingsFile.h"

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsImage.h"

#include <glib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    return "The settings file \"" + displayName(name) + "\" could not be read: " + reason + ".";
}

std::string writeError(const std::string& name, const std::string& reason) {
    return "The settings file \"" + displayName(name) + "\" could not be saved: " + reason + ".";
}

// Writes the whole buffer; false with errno set when it could not.
bool writeAll(int fd, const std::uint8_t* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(fd, data + done, count - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A save writes the file that a symbolic link names, so the link itself stays. Follows
// chains of links; a dangling link gives the name of the file to create.
int resolveLinks(const std::string& name, std::string& target) {
    constexpr int maxLinks = 40; // the kernel's own limit
    target = name;
    for (int i = 0; i < maxLinks; ++i) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        gchar* link = g_file_read_link(target.c_str(), nullptr);
        if (!link) return errno;
        if (g_path_is_absolute(link)) {
            target = link;
        } else {
            gchar* folder = g_path_get_dirname(target.c_str());
            gchar* joined = g_build_filename(folder, link, nullptr);
            target = joined;
            g_free(joined);
            g_free(folder);
        }
        g_free(link);
    }
    return ELOOP;
}

// A rename is on disk only once its folder is: without this a power cut right after a
// reported save can bring the old file back. The data is already safe in the new file, so a
// folder that cannot be flushed is not reported as a failed save.
void flushFolderOf(const std::string& target) {
    gchar* folder = g_path_get_dirname(target.c_str());
    FileDescriptor fd(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    g_free(folder);
    if (fd.get() >= 0) ::fsync(fd.get());
}

// The set-user-ID and set-group-ID bits give whoever runs the file its owner's rights: they are
// kept only while the file keeps that owner (or group), never passed to the one who saves it.
mode_t modeForOwner(mode_t mode, const struct stat& old, const struct stat& replacement) {
    if (replacement.st_uid != old.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (replacement.st_gid != old.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
    return mode;
}

// The temporary file's name is short and of its own, so that a target whose name is as long as
// the system allows can still be replaced.
constexpr const char* temporaryTemplate = ".YelkI-XXXXXX";

// The new content goes to a temporary file beside the target and replaces it only once it
// is on disk. `old` is the file it replaces, or null for a new file. Returns 0 or an errno
// value; `noTemporary` tells that the folder refused the temporary file.
int writeReplacing(const std::string& target, const struct stat* old, bool& noTemporary) {
    gchar* folder = g_path_get_dirname(target.c_str());
    gchar* templ = g_build_filename(folder, temporaryTemplate, nullptr);
    std::string temporary = templ;
    g_free(templ);
    g_free(folder);
    const mode_t created = old ? old->st_mode & 0777 : 0666;
    const int fd =
        g_mkstemp_full(temporary.data(), O_WRONLY | O_CLOEXEC, static_cast<int>(created));
    noTemporary = fd < 0;
    if (fd < 0) return errno;
    int error = 0;
    struct stat made;
    if (!writeAll(fd, settingsImage.data(), settingsImageSize) || ::fstat(fd, &made) != 0 ||
        (old && ::fchmod(fd, modeForOwner(old->st_mode & 07777, *old, made)) != 0) ||
        ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    flushFolderOf(target);
    return 0;
}

// Writes `data` as the whole content of the open file and flushes it; 0 or an errno value.
int overwrite(int fd, const std::uint8_t* data, std::size_t size) {
    if (!writeAll(fd, data, size) || ::ftruncate(fd, static_cast<off_t>(size)) != 0 ||
        ::fsync(fd) != 0)
        return errno;
    return 0;
}

// Reads the whole content of the open file into `content`; 0 or an errno value.
int readWhole(int fd, std::vector<std::uint8_t>& content) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return errno;
    content.resize(static_cast<std::size_t>(st.st_size));
    const ssize_t got = readAt(fd, content.data(), content.size(), 0);
    if (got < 0) return errno;
    return static_cast<std::size_t>(got) == content.size() ? 0 : EIO;
}

// What a save in place did.
struct InPlaceResult {
    int error = 0;        // why the new content could not be written; 0: it was
    int restoreError = 0; // why the earlier content could not be written back; 0: it was
};

// For a folder that takes no new file while the file in it may be written. A write that stops
// half way would leave the file half old and half new: the earlier content is kept first and
// written back when the new one could not be written whole.
InPlaceResult writeInPlace(const std::string& target) {
    int keepError = 0;
    int opened = ::open(target.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (opened < 0 && errno == EACCES) {
        // A file that may be written but not read is still saved; only its earlier content
        // cannot be kept.
        keepError = EACCES;
        opened = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    if (opened < 0) return {errno, 0};
    FileDescriptor fd(opened);
    std::vector<std::uint8_t> earlier;
    if (keepError == 0) keepError = readWhole(fd.get(), earlier);
    const int error = overwrite(fd.get(), settingsImage.data(), settingsImageSize);
    if (error == 0) return {};
    if (keepError != 0) return {error, keepError};
    return {error, overwrite(fd.get(), earlier.data(), earlier.size())};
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
    std::string target;
    int error = resolveLinks(name, target);
    struct stat st;
    const bool exists = error == 0 && ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        view->ShowFileError(writeError(name, "it is not a regular file"));
        return;
    }
    // A plain overwrite would fail on a file we may not write; replacing it must fail too.
    if (exists && ::access(target.c_str(), W_OK) != 0) error = errno;
    if (error != 0) {
        view->ShowFileError(writeError(name, std::strerror(error)));
        return;
    }
    // A replaced file keeps its permissions; a new one gets the usual ones.
    bool noTemporary = false;
    error = writeReplacing(target, exists ? &st : nullptr, noTemporary);
    if (error == 0) return;
    if (!(exists && noTemporary && (error == EACCES || error == EPERM))) {
        // The file on disk was not touched.
        view->ShowFileError(writeError(name, std::strerror(error)));
        return;
    }
    const InPlaceResult inPlace = writeInPlace(target);
    if (inPlace.error == 0) return;
    std::string message = writeError(name, std::strerror(inPlace.error));
    if (inPlace.restoreError == 0)
        message += " The file on disk is as it was.";
    else
        message += " Its earlier content could not be written back (" +
                   std::string(std::strerror(inPlace.restoreError)) +
                   "): the file on disk is damaged.";
    view->ShowFileError(message);
}

void loaddata(const std::string& name) {
    if (name.empty()) return;

    // Non-blocking open: a FIFO must not wait for a writer; it is refused below.
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        // Only a file that is not there (a dangling link included) is passed over in silence;
        // one that cannot be reached is reported.
        if (errno == ENOENT || errno == ENOTDIR) return;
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
    std::optional<TPhrase> failedCheck;
    if (image[0] != settingsMagic)
        failedCheck = TPhrase::fileFaulty;
    else if (image[1] != settingsDevice)
        failedCheck = TPhrase::wrongDeviceFile;
    else if (image[2] != settingsVersion)
        failedCheck = TPhrase::wrongVersionNumber;
    if (failedCheck) {
        view->ShowMessage(std::string(phrase(*failedCheck, language)), errorCaption);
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
    view->SetCaption(std::string(titleText) + " - " + displayName(name));
    Filldata();
    bringIntoRange(settings.deviceOptions);
    view->ShowLoadedSettings();
}

std::string displayName(const std::string& name) {
    gchar* shown = g_filename_display_name(name.c_str());
    std::string result = shown;
    g_free(shown);
    return result;
}

} // namespace yelk
