// Where a save lands and what a load reports when the name is a link, the folder is locked,
// the path cannot be reached or the name is not UTF-8.
#include "SettingsTestSupport.h"

#include <glib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace yelk::test {
namespace {

namespace fs = std::filesystem;

std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The image the current settings make, as savedata writes it.
std::vector<std::uint8_t> currentImage() {
    FillSDdata();
    return {settingsImage.begin(), settingsImage.end()};
}

std::string saveError(const std::string& name, const std::string& reason) {
    return "The settings file \"" + name + "\" could not be saved: " + reason + ".";
}

TEST_F(SettingsTest, SaveWritesTheFileALinkNamesAndKeepsTheLink) {
    fs::create_directory(dir / "real");
    struct Case {
        const char* name;               // the name the user saves under
        std::vector<const char*> links; // link, target pairs made before the save
        const char* target;             // the file that must receive the settings
        bool targetExists;
    };
    const Case cases[] = {
        {"one.kfg", {"one.kfg", "real/one.kfg"}, "real/one.kfg", true},
        {"chain.kfg",
         {"chain.kfg", "mid.kfg", "mid.kfg", "real/chain.kfg"},
         "real/chain.kfg",
         true},
        {"dangling.kfg", {"dangling.kfg", "real/new.kfg"}, "real/new.kfg", false},
    };
    settings.deviceOptions.brightness = 160;
    const std::vector<std::uint8_t> wanted = currentImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = RecordingView{};
        if (c.targetExists) writeFile(path(c.target), goodFile(2000));
        for (std::size_t i = 0; i + 1 < c.links.size(); i += 2)
            fs::create_symlink(c.links[i + 1], dir / c.links[i]); // relative, as users make them
        const std::size_t before = entries(dir / "real");

        savedata(path(c.name));
        EXPECT_TRUE(view.fileErrors.empty());
        for (std::size_t i = 0; i + 1 < c.links.size(); i += 2) {
            EXPECT_TRUE(fs::is_symlink(dir / c.links[i])) << c.links[i];
            EXPECT_EQ(fs::read_symlink(dir / c.links[i]), c.links[i + 1]);
        }
        EXPECT_EQ(readFile(path(c.target)), wanted);
        EXPECT_EQ(entries(dir / "real"), before + (c.targetExists ? 0 : 1)); // no temporary left
    }
}

TEST_F(SettingsTest, LinkLoopOnSaveIsReportedAndCreatesNothing) {
    fs::create_symlink("b.kfg", dir / "a.kfg");
    fs::create_symlink("a.kfg", dir / "b.kfg");
    savedata(path("a.kfg"));
    EXPECT_EQ(view.fileErrors,
              std::vector<std::string>{saveError(path("a.kfg"), std::strerror(ELOOP))});
    EXPECT_EQ(entries(dir), 2u);
    EXPECT_TRUE(fs::is_symlink(dir / "a.kfg"));
}

// The folder belongs to root and takes no new file from nobody; the files in it differ in
// whether nobody may write them.
TEST_F(SettingsTest, LockedFolderIsWrittenInPlaceOnlyWhenTheFileMayBeWritten) {
    chmod(dir.c_str(), 0755);
    const std::vector<std::uint8_t> old = goodFile(2000); // longer than a settings file
    writeFile(path("open.kfg"), old);
    writeFile(path("closed.kfg"), old);
    chmod(path("open.kfg").c_str(), 0666);
    chmod(path("closed.kfg").c_str(), 0644);
    settings.deviceOptions.brightness = 160;
    const std::vector<std::uint8_t> wanted = currentImage();

    const int status = asUnprivileged([&] {
        savedata(path("open.kfg"));
        const bool inPlace = view.fileErrors.empty();
        savedata(path("closed.kfg"));
        // The error names the file the user chose, never a temporary one.
        return inPlace &&
               view.fileErrors ==
                   std::vector<std::string>{saveError(path("closed.kfg"), std::strerror(EACCES))};
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(path("open.kfg")), wanted);
    EXPECT_EQ(readFile(path("closed.kfg")), old);
    EXPECT_EQ(entries(dir), 2u);
}

// A save in place that fails says what became of the file: as it was when no byte of it changed
// or every changed byte was written back, damaged only when changed bytes could not be put back.
// A file size limit stops the write before any byte (0) or half way (700, inside the 1024 bytes
// of the new content); writing back what was written stays within the limit.
TEST_F(SettingsTest, FailedWriteInPlaceSaysWhatBecameOfTheFile) {
    chmod(dir.c_str(), 0755);
    struct Case {
        std::size_t oldSize;
        mode_t mode;
        rlim_t limit;
        bool unchanged;
        std::string tail; // what follows the reason
    };
    const std::string asItWas = " The file on disk is as it was.";
    const Case cases[] = {
        {2000, 0666, 0, true, asItWas},
        {2000, 0222, 0, true, asItWas}, // no byte written, though none could be kept
        {300, 0666, 700, true, asItWas},
        {2000, 0666, 700, true, asItWas},
        {2000, 0222, 700, false,
         std::string(" Its earlier content could not be read (") + std::strerror(EACCES) +
             "): the file on disk is damaged."},
    };
    settings.deviceOptions.brightness = 160;
    for (const Case& c : cases) {
        const std::string name =
            path("limited-" + std::to_string(c.oldSize) + "-" + std::to_string(c.mode) + "-" +
                 std::to_string(c.limit) + ".kfg");
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> old = goodFile(c.oldSize);
        old[0x016] = 7; // a brightness other than the one saved
        writeFile(name, old);
        chmod(name.c_str(), c.mode);
        const int status = asUnprivileged([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{c.limit, c.limit};
            if (setrlimit(RLIMIT_FSIZE, &small) != 0) return false;
            savedata(name);
            return view.fileErrors ==
                   std::vector<std::string>{saveError(name, std::strerror(EFBIG)) + c.tail};
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(readFile(name) == old, c.unchanged);
    }
    EXPECT_EQ(entries(dir), std::size(cases));
}

// On a full disk a write in place that needs a new block fails before any byte is written. The
// earlier files hold no block where the new content goes (a hole, then data), so the disk stays
// full for each of them, and an attempt to write the earlier content back would fail too.
TEST_F(SettingsTest, WriteInPlaceOnAFullDiskLeavesTheFileAsItWas) {
    chmod(dir.c_str(), 0755);
    const std::string mountPoint = path("full");
    fs::create_directory(mountPoint);
    // Three pages: one for the filler, one for the data of each file; the folder is root's.
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=12k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { umount(at.c_str()); }
    } unmount{mountPoint};
    std::vector<std::uint8_t> old(8192, 0);
    std::fill(old.begin() + 4096, old.end(), 0x5A);
    writeFile(mountPoint + "/filler", std::vector<std::uint8_t>(4096, 1));
    struct Case {
        const char* leaf;
        mode_t mode;
    };
    const Case cases[] = {{"readable.kfg", 0666}, {"write-only.kfg", 0222}};
    for (const Case& c : cases) {
        const std::string name = mountPoint + "/" + c.leaf;
        std::ofstream(name, std::ios::binary)
            .seekp(4096)
            .write(reinterpret_cast<const char*>(old.data() + 4096), 4096);
        chmod(name.c_str(), c.mode);
    }
    settings.deviceOptions.brightness = 160;
    for (const Case& c : cases) {
        const std::string name = mountPoint + "/" + c.leaf;
        SCOPED_TRACE(name);
        ASSERT_EQ(readFile(name), old);
        const int status = asUnprivileged([&] {
            savedata(name);
            return view.fileErrors ==
                   std::vector<std::string>{saveError(name, std::strerror(ENOSPC)) +
                                            " The file on disk is as it was."};
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(readFile(name), old);
    }
    EXPECT_EQ(entries(mountPoint), 3u);
}

// A save in place keeps only what it overwrites: over a huge (sparse) file it runs within an
// address space far smaller than the file.
TEST_F(SettingsTest, WriteInPlaceOverAHugeFileNeedsNoMoreMemoryThanItWrites) {
    chmod(dir.c_str(), 0755);
    settings.deviceOptions.brightness = 160;
    const std::vector<std::uint8_t> wanted = currentImage();
    struct Case {
        const char* leaf;
        off_t size;
    };
    const Case cases[] = {{"1GiB.kfg", off_t{1} << 30}, {"8TiB.kfg", off_t{8} << 40}};
    for (const Case& c : cases) {
        const std::string name = path(c.leaf);
        SCOPED_TRACE(name);
        writeFile(name, goodFile(1024));
        chmod(name.c_str(), 0666);
        if (truncate(name.c_str(), c.size) != 0)
            GTEST_SKIP() << "the file system of " << dir << " takes no file of " << c.size
                         << " bytes: " << std::strerror(errno);
        // A failed save must not leave the huge file behind.
        const struct Cut {
            std::string name;
            ~Cut() { truncate(name.c_str(), 0); }
        } cut{name};
        const int status = asUnprivileged([&] {
            // What the process holds now, and room for a save but not for the file.
            long pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            const rlim_t room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (128u << 20);
            const rlimit limit{room, room};
            if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) return false;
            savedata(name);
            return view.fileErrors.empty();
        });
        EXPECT_EQ(status, 0);
        ASSERT_EQ(fs::file_size(name), wanted.size());
        EXPECT_EQ(readFile(name), wanted);
    }
}

// The temporary file has a short name of its own: a name as long as a folder entry may be is
// saved, new or over an earlier file, and loads again.
TEST_F(SettingsTest, LongestLegalNamesAreSaved) {
    settings.deviceOptions.brightness = 160;
    const std::vector<std::uint8_t> wanted = currentImage();
    for (std::size_t length : {250u, 255u}) {
        const std::string name = path(std::string(length - 4, 'n') + ".kfg");
        for (bool existing : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (existing ? " existing" : " new"));
            view = RecordingView{};
            if (existing) writeFile(name, goodFile(1024));
            savedata(name);
            EXPECT_TRUE(view.fileErrors.empty()) << view.fileErrors[0];
            EXPECT_EQ(readFile(name), wanted);
            loaddata(name);
            EXPECT_TRUE(view.fileErrors.empty());
            EXPECT_EQ(view.loadsShown, 1);
        }
    }
    EXPECT_EQ(entries(dir), 2u); // no temporary left
}

// Where the temporary file can be made but cannot take the file's place, a file that may be
// written is still saved, in place: another user's file in a sticky folder anyone may write
// (renaming over it is not allowed), and a file whose path leaves no room for the temporary
// file's longer name. A new file that cannot be made that way is reported as before.
TEST_F(SettingsTest, FileThatMayBeWrittenIsSavedWhereNoTemporaryCanReplaceIt) {
    chmod(dir.c_str(), 0755);
    fs::create_directory(dir / "sticky");
    chmod(path("sticky").c_str(), 01777);
    std::string deep = dir.string();
    constexpr std::size_t pathLength = 4090; // with its NUL, 6 short of PATH_MAX
    const std::string leaf = "/x.kfg";
    while (deep.size() + leaf.size() < pathLength) {
        deep += "/" +
                std::string(std::min<std::size_t>(200, pathLength - leaf.size() - deep.size() - 1),
                            'd');
        fs::create_directory(deep);
    }
    ASSERT_EQ((deep + leaf).size(), pathLength);
    struct Case {
        std::string name;
        bool unprivileged;
        bool exists;
        int error; // 0: saved
    };
    const Case cases[] = {
        {path("sticky/root.kfg"), true, true, 0},
        {deep + leaf, false, true, 0},
        {deep + "/y.kfg", false, false, ENAMETOOLONG},
    };
    settings.deviceOptions.brightness = 160;
    const std::vector<std::uint8_t> wanted = currentImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 60) + "..." + c.name.substr(c.name.size() - 12));
        view = RecordingView{};
        if (c.exists) {
            writeFile(c.name, goodFile(2000));
            chmod(c.name.c_str(), 0666);
        }
        const std::vector<std::string> expected =
            c.error ? std::vector<std::string>{saveError(c.name, std::strerror(c.error))}
                    : std::vector<std::string>{};
        const auto save = [&] {
            savedata(c.name);
            return view.fileErrors == expected;
        };
        if (c.unprivileged)
            EXPECT_EQ(asUnprivileged(save), 0);
        else
            EXPECT_TRUE(save()) << (view.fileErrors.empty() ? "" : view.fileErrors[0]);
        if (c.error == 0) {
            EXPECT_EQ(readFile(c.name), wanted);
            struct stat st {};
            ASSERT_EQ(stat(c.name.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 0u); // still the other user's
            EXPECT_EQ(st.st_mode & 07777, 0666u);
        } else {
            EXPECT_FALSE(fs::exists(c.name));
        }
    }
    EXPECT_EQ(entries(dir / "sticky"), 1u); // no temporary left
    EXPECT_EQ(entries(deep), 1u);
}

// In a folder anyone may write, a file that its user may not write is not replaced either,
// just as a plain overwrite would fail.
TEST_F(SettingsTest, ReadOnlyFileInAnOpenFolderIsNotReplaced) {
    chmod(dir.c_str(), 0777);
    const std::vector<std::uint8_t> old = goodFile(1024);
    writeFile(path("ro.kfg"), old);
    chmod(path("ro.kfg").c_str(), 0444);
    settings.deviceOptions.brightness = 0;
    const int status = asUnprivileged([&] {
        savedata(path("ro.kfg"));
        return view.fileErrors ==
               std::vector<std::string>{saveError(path("ro.kfg"), std::strerror(EACCES))};
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(path("ro.kfg")), old);
    EXPECT_EQ(entries(dir), 1u);
}

TEST_F(SettingsTest, LoadReportsEveryFileThatExistsButCannotBeReached) {
    fs::create_symlink("loop2.kfg", dir / "loop1.kfg");
    fs::create_symlink("loop1.kfg", dir / "loop2.kfg");
    fs::create_symlink("gone.kfg", dir / "dangling.kfg");
    writeFile(path("plain.kfg"), goodFile(1024));
    struct Case {
        std::string name;
        int error; // 0: nothing is shown
    };
    const Case cases[] = {
        {path("loop1.kfg"), ELOOP},
        {path(std::string(300, 'x') + ".kfg"), ENAMETOOLONG},
        {path("dangling.kfg"), 0},
        {path("plain.kfg/inside.kfg"), 0}, // no such file below a file
    };
    settings.deviceOptions.brightness = 7;
    const TSettings before = settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view = RecordingView{};
        loaddata(c.name);
        if (c.error == 0) {
            EXPECT_TRUE(view.silent());
        } else {
            EXPECT_EQ(view.fileErrors, std::vector<std::string>{"The settings file \"" + c.name +
                                                                "\" could not be read: " +
                                                                std::strerror(c.error) + "."});
        }
        EXPECT_EQ(settings, before);
        EXPECT_EQ(currentFileName, "YelkI.kfg");
    }
}

TEST_F(SettingsTest, LoadBehindAFolderThatMayNotBeEnteredIsReported) {
    chmod(dir.c_str(), 0755);
    fs::create_directory(dir / "locked");
    writeFile(path("locked/x.kfg"), goodFile(1024));
    chmod(path("locked").c_str(), 0700);
    const int status = asUnprivileged([&] {
        settings.deviceOptions.brightness = 7;
        loaddata(path("locked/x.kfg"));
        return view.fileErrors.size() == 1 && view.loadsShown == 0 &&
               settings.deviceOptions.brightness == 7 &&
               view.fileErrors[0].find(std::strerror(EACCES)) != std::string::npos;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(SettingsTest, NameThatIsNotUtf8IsKeptForTheFileAndShownConverted) {
    const std::string raw = path("b\xE9"
                                 "d.kfg");
    const std::string shown = path("b\xEF\xBF\xBD"
                                   "d.kfg"); // U+FFFD in place of the bad byte
    settings.deviceOptions.brightness = 160;
    savedata(raw);
    ASSERT_TRUE(view.fileErrors.empty());
    ASSERT_TRUE(fs::exists(raw));
    EXPECT_FALSE(fs::exists(shown));

    SetDefaults();
    loaddata(raw);
    EXPECT_EQ(settings.deviceOptions.brightness, 160);
    EXPECT_EQ(currentFileName, raw);
    EXPECT_EQ(view.captions,
              std::vector<std::string>{"Morlu YelkI Configuration-Software - " + shown});

    writeFile(raw, goodFile(100));
    loaddata(raw);
    ASSERT_EQ(view.fileErrors.size(), 1u);
    EXPECT_TRUE(g_utf8_validate(view.fileErrors[0].c_str(), -1, nullptr));
    EXPECT_NE(view.fileErrors[0].find(shown), std::string::npos);
}

} // namespace
} // namespace yelk::test
