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
#include <new>
#include <optional>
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
    return "The settings file \"" + displayName(name) + "\" could not be read: " + reason + ".";
}

std::string writeError(const std::string& name, const std::string& reason) {
    return "The settings file \"" + displayName(name) + "\" could not be saved: " + reason + ".";
}

// Writes `count` bytes at the file's start; 0 or an errno value. `written` counts the bytes that
// reached the file, also when the write stopped half way.
int writeFromStart(int fd, const std::uint8_t* data, std::size_t count, std::size_t& written) {
    written = 0;
    while (written < count) {
        const ssize_t n =
            ::pwrite(fd, data + written, count - written, static_cast<off_t>(written));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        written += static_cast<std::size_t>(n);
    }
    return 0;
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
// value; on a failure no temporary file is left.
int writeReplacing(const std::string& target, const struct stat* old) {
    gchar* folder = g_path_get_dirname(target.c_str());
    gchar* templ = g_build_filename(folder, temporaryTemplate, nullptr);
    std::string temporary = templ;
    g_free(templ);
    g_free(folder);
    const mode_t created = old ? old->st_mode & 0777 : 0666;
    const int fd =
        g_mkstemp_full(temporary.data(), O_WRONLY | O_CLOEXEC, static_cast<int>(created));
    if (fd < 0) return errno;
    std::size_t written = 0;
    int error = writeFromStart(fd, settingsImage.data(), settingsImageSize, written);
    struct stat made;
    if (error == 0 && (::fstat(fd, &made) != 0 ||
                       (old && ::fchmod(fd, modeForOwner(old->st_mode & 07777, *old, made)) != 0) ||
                       ::fsync(fd) != 0))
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

// What a save in place did.
struct InPlaceResult {
    int error = 0;        // why the new content could not be written; 0: it was
    bool changed = false; // the failed save changed bytes of the file (or its size)
    int keepError = 0;    // why the earlier content could not be read; 0: it was
    int restoreError = 0; // why the changed bytes could not be written back; 0: they were
};

// Puts back the first `count` bytes and the size the file had; 0 or an errno value.
int writeBack(int fd, const std::uint8_t* kept, std::size_t count, off_t earlierSize) {
    std::size_t written = 0;
    if (const int error = writeFromStart(fd, kept, count, written)) return error;
    struct stat st;
    if (::fstat(fd, &st) != 0) return errno;
    if (st.st_size != earlierSize && ::ftruncate(fd, earlierSize) != 0) return errno;
    return ::fsync(fd) != 0 ? errno : 0;
}

// For an existing file that may be written when no temporary file can take its place. A write
// that stops half way would leave the file half old and half new, so what the new content
// overwrites (at most its 1024 bytes) and the earlier size are kept first and put back on a
// failure. The file is cut to its new size last: until then everything after the first 1024
// bytes is still the earlier content, and nothing beyond what is written needs keeping.
InPlaceResult writeInPlace(const std::string& target) {
    InPlaceResult result;
    int opened = ::open(target.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (opened < 0 && errno == EACCES) {
        // A file that may be written but not read is still saved; only its earlier content
        // cannot be kept.
        result.keepError = EACCES;
        opened = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    if (opened < 0) {
        result.error = errno;
        return result;
    }
    FileDescriptor fd(opened);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) {
        result.error = errno;
        return result;
    }
    const off_t earlierSize = st.st_size;
    TSettingsImage kept;
    std::size_t keptSize = 0;
    if (result.keepError == 0) {
        const auto wanted =
            static_cast<std::size_t>(std::min<off_t>(earlierSize, static_cast<off_t>(kept.size())));
        const ssize_t got = readAt(fd.get(), kept.data(), wanted, 0);
        if (got < 0)
            result.keepError = errno;
        else if (static_cast<std::size_t>(got) < wanted)
            result.keepError = EIO; // the file shrank under us
        else
            keptSize = wanted;
    }

    std::size_t written = 0;
    result.error = writeFromStart(fd.get(), settingsImage.data(), settingsImageSize, written);
    if (result.error == 0 && ::fsync(fd.get()) != 0) result.error = errno;
    if (result.error == 0 && earlierSize > settingsImageSize &&
        ::ftruncate(fd.get(), settingsImageSize) != 0)
        result.error = errno;
    if (result.error == 0) {
        // The new content is on disk already. Should the shorter size not reach it before a
        // power cut, earlier bytes remain after the first 1024, where a load never reads.
        ::fsync(fd.get());
        return result;
    }
    // A write that failed changed nothing of the file; bytes that were written did.
    result.changed = written > 0;
    if (result.changed)
        result.restoreError =
            writeBack(fd.get(), kept.data(), std::min(written, keptSize), earlierSize);
    return result;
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

namespace {

void save(const std::string& name) {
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
    error = writeReplacing(target, exists ? &st : nullptr);
    if (error == 0) return;
    // A file that may be written is saved also where the temporary file cannot be made, written
    // or put in its place: a folder that takes no new file, a sticky folder that lets no one
    // replace another user's file, a path with no room for the temporary file's name, a disk too
    // full for a second copy (in place writes over what the file already holds). Only a failing
    // device is not tried again: there the only copy of the file would be put at risk.
    if (!exists || error == EIO) {
        // The file on disk was not touched.
        view->ShowFileError(writeError(name, std::strerror(error)));
        return;
    }
    const InPlaceResult inPlace = writeInPlace(target);
    if (inPlace.error == 0) return;
    std::string message = writeError(name, std::strerror(inPlace.error));
    if (!inPlace.changed || (inPlace.keepError == 0 && inPlace.restoreError == 0))
        message += " The file on disk is as it was.";
    else if (inPlace.keepError != 0)
        message += " Its earlier content could not be read (" +
                   std::string(std::strerror(inPlace.keepError)) +
                   "): the file on disk is damaged.";
    else
        message += " Its earlier content could not be written back (" +
                   std::string(std::strerror(inPlace.restoreError)) +
                   "): the file on disk is damaged.";
    view->ShowFileError(message);
}

} // namespace

void savedata(const std::string& name) {
    // A save needs little memory, so running out of it is told like any other failed save,
    // never passed on as an exception.
    try {
        save(name);
    } catch (const std::bad_alloc&) {
        try {
            view->ShowFileError(writeError(name, std::strerror(ENOMEM)));
        } catch (const std::bad_alloc&) {
            std::fputs("The settings file could not be saved: out of memory.\n", stderr);
        }
    }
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
