// Where a save lands and what a load reports when the name is a link, the folder is locked,
// the path cannot be reached or the name is not UTF-8.
#include "SettingsTestSupport.h"

#include <glib.h>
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

// A write in place that stops half way (here at a file size limit: a short write, then an
// error) must not leave the file half old and half new. The earlier content is written back,
// and the message says whether that worked: a limit above the earlier file's size lets it.
TEST_F(SettingsTest, FailedWriteInPlaceRestoresTheEarlierFileAndSaysSo) {
    chmod(dir.c_str(), 0755);
    struct Case {
        std::size_t oldSize;
        bool restored;
    };
    const Case cases[] = {{300, true}, {2000, false}};
    constexpr rlim_t limit = 700; // inside the 1024 bytes of the new content
    settings.deviceOptions.brightness = 160;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldSize);
        const std::string name = path("limited-" + std::to_string(c.oldSize) + ".kfg");
        std::vector<std::uint8_t> old = goodFile(c.oldSize);
        writeFile(name, old);
        chmod(name.c_str(), 0666);
        const int status = asUnprivileged([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &small) != 0) return false;
            savedata(name);
            const std::string reason = saveError(name, std::strerror(EFBIG));
            const std::string expected =
                c.restored ? reason + " The file on disk is as it was."
                           : reason + " Its earlier content could not be written back (" +
                                 std::strerror(EFBIG) + "): the file on disk is damaged.";
            return view.fileErrors == std::vector<std::string>{expected};
        });
        EXPECT_EQ(status, 0);
        if (c.restored) {
            EXPECT_EQ(readFile(name), old);
        }
    }
    EXPECT_EQ(entries(dir), 2u);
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
