/*
 * Tests loading and saving of the 1024-byte settings file through loaddata and savedata, against
 * the SettingsTest fixture's settings model and a RecordingView that records captions, messages,
 * file errors and load notices. Each test writes or damages a file in the scratch directory, calls
 * the I/O function, then checks both the model and what the view recorded. Failure cases are
 * forced with FIFOs, device files, permissions, an unprivileged user and a 4k tmpfs. The tests
 * that need root or a mount skip themselves when the environment refuses.
 */
#include "SettingsFile/SettingsFile.h"
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsImage.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yelk::test {
namespace {

// Fields of different kinds (a channel name, a signed switch action, an option byte, a memory
// name) are changed. The test saves, resets to defaults and loads, and then compares the whole
// TSettings, which shows that save wrote each of them and load read each one back.
TEST_F(SettingsTest, SavedFileLoadsBackIntoTheSameSettings) {
    settings.audioChannels[7].channelName = "Plattenspieler";
    settings.audioChannels[2].switchAction[4] = -3;
    settings.deviceOptions.language = 2;
    settings.memoryName[4] = "Nacht";
    const TSettings saved = settings;
    // Save must produce exactly 1024 bytes. Only a successful load makes the file the session name
    // and sets the window caption once.
    savedata(path("a.kfg"));
    ASSERT_TRUE(view.fileErrors.empty());
    EXPECT_EQ(readFile(path("a.kfg")).size(), 1024u);
    EXPECT_EQ(currentFileName, "YelkI.kfg"); // saving does not rename the session

    SetDefaults();
    loaddata(path("a.kfg"));
    EXPECT_EQ(settings, saved);
    EXPECT_EQ(currentFileName, path("a.kfg"));
    EXPECT_EQ(view.captions,
              std::vector<std::string>{"Morlu YelkI Configuration-Software - " + path("a.kfg")});
    EXPECT_EQ(view.loadsShown, 1);

    loaddata(path("a.kfg")); // twice gives the same
    EXPECT_EQ(settings, saved);
}

// Each row gives a file size and whether it loads. 100 and 600 bytes are rejected with one file
// error, while 1024 and 2000 bytes load.
TEST_F(SettingsTest, FileSizesDecideWhatIsRead) {
    struct Case {
        std::size_t size;
        bool loads;
    };
    for (const Case& c : {Case{100, false}, Case{600, false}, Case{1024, true}, Case{2000, true}}) {
        SCOPED_TRACE(c.size);
        SetDefaults();
        // Brightness 160 is set only so that goodFile writes it into the bytes. SetDefaults then
        // puts the model back to 80, so a successful load shows up as 160.
        view = RecordingView{};
        settings.deviceOptions.brightness = 160;
        std::vector<std::uint8_t> bytes = goodFile(c.size);
        SetDefaults();
        writeFile(path("f.kfg"), bytes);
        loaddata(path("f.kfg"));
        EXPECT_EQ(settings.deviceOptions.brightness, c.loads ? 160 : 80);
        EXPECT_EQ(view.loadsShown, c.loads ? 1 : 0);
        EXPECT_EQ(view.fileErrors.size(), c.loads ? 0u : 1u);
        EXPECT_TRUE(view.messages.empty()); // a short file fails before any header check
        // A rejected file keeps the default session name.
        EXPECT_EQ(currentFileName, c.loads ? path("f.kfg") : "YelkI.kfg");
    }
}

// Bytes 0, 1 and 2 are checked in that order, and only the first mismatch is shown. {0,2,7}
// therefore reports the broken file, and {175,2,7} reports only the wrong device, not the version.
TEST_F(SettingsTest, OnlyTheFirstFailingHeaderCheckIsReported) {
    struct Case {
        std::uint8_t b0, b1, b2;
        const char* message;
    };
    const Case cases[] = {
        {0, 1, 1, "Datei fehlerhaft!"},
        {175, 2, 1, "Falsche Gerätedatei!"},
        {175, 1, 2, "Falsche Versionsnummer in Datei!"},
        {0, 2, 7, "Datei fehlerhaft!"},
        {175, 2, 7, "Falsche Gerätedatei!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        view = RecordingView{};
        std::vector<std::uint8_t> bytes = goodFile(1024);
        bytes[0] = c.b0, bytes[1] = c.b1, bytes[2] = c.b2;
        bytes[0x011] = 3; // would change rc5Address if it got through
        writeFile(path("h.kfg"), bytes);
        loaddata(path("h.kfg"));
        ASSERT_EQ(view.messages.size(), 1u);
        EXPECT_EQ(view.messages[0].text, c.message);
        EXPECT_EQ(view.messages[0].caption, "ERROR");
        // rc5Address keeps its default 19, so the byte 3 written at 0x011 never reached the model.
        EXPECT_EQ(settings.deviceOptions.rc5Address, 19);
        EXPECT_TRUE(view.captions.empty());
        EXPECT_EQ(view.loadsShown, 0);
    }
    // Language 0 switches the messages to English. The file left over from the last row still has
    // the wrong device byte.
    settings.deviceOptions.language = 0;
    view = RecordingView{};
    loaddata(path("h.kfg"));
    EXPECT_EQ(view.messages.at(0).text, "Wrong device file!");
}

// Unlike every other failure, an empty name or an absent file records nothing at all and keeps the
// session name.
TEST_F(SettingsTest, MissingFileAndEmptyNameAreIgnoredSilently) {
    loaddata("");
    loaddata(path("nothing-here.kfg"));
    EXPECT_TRUE(view.silent());
    EXPECT_EQ(currentFileName, "YelkI.kfg");
}

// A directory, a FIFO and a character device each give exactly one file error naming the path,
// with the model unchanged. Opening a FIFO for reading would otherwise wait for a writer.
TEST_F(SettingsTest, NamesThatAreNoRegularFileFailAtOnce) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    const TSettings before = settings;
    for (const std::string& name : {dir.string(), path("fifo"), std::string("/dev/zero")}) {
        SCOPED_TRACE(name);
        view = RecordingView{};
        loaddata(name); // must not block
        ASSERT_EQ(view.fileErrors.size(), 1u);
        EXPECT_NE(view.fileErrors[0].find(name), std::string::npos);
        EXPECT_EQ(view.loadsShown, 0);
        EXPECT_EQ(settings, before);
    }
}

TEST_F(SettingsTest, UnreadableFileReportsAndChangesNothing) {
    writeFile(path("secret.kfg"), goodFile(1024));
    // Mode 0 hides the content from a non-root user, and the 0755 directory still lets that user
    // reach the file. asUnprivileged gives 0 when the lambda returned true.
    chmod(path("secret.kfg").c_str(), 0);
    chmod(dir.c_str(), 0755);
    const int status = asUnprivileged([&] {
        settings.deviceOptions.brightness = 7;
        loaddata(path("secret.kfg"));
        return view.fileErrors.size() == 1 && view.loadsShown == 0 &&
               settings.deviceOptions.brightness == 7 &&
               view.fileErrors[0].find("Permission denied") != std::string::npos;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(SettingsTest, FailedSaveKeepsTheOldFile) {
    const std::vector<std::uint8_t> old = goodFile(1024);
    writeFile(path("keep.kfg"), old);
    // Without write access to the directory, neither a temporary file nor a replacement can be
    // created. The old bytes must survive, and the directory must still hold only keep.kfg.
    chmod(dir.c_str(), 0755); // the unprivileged user may read but not write here
    settings.deviceOptions.brightness = 160;
    const TSettings before = settings;

    const int status = asUnprivileged([&] {
        savedata(path("keep.kfg"));
        return view.fileErrors.size() == 1 && settings == before;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(path("keep.kfg")), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1); // no temporary left

    // This save runs as the fixture's own user. A missing folder gives one error naming the path
    // and leaves the model untouched.
    savedata(path("no-such-folder/x.kfg"));
    ASSERT_EQ(view.fileErrors.size(), 1u);
    EXPECT_NE(view.fileErrors[0].find("no-such-folder/x.kfg"), std::string::npos);
    EXPECT_EQ(settings, before);
}

// On a full disk the temporary file cannot be written. A file that already holds the 1024 bytes
// is written in place, which takes no new space; a new file is reported and nothing is left.
TEST_F(SettingsTest, SaveOnAFullDiskWritesAnExistingFileInPlace) {
    const std::string mountPoint = path("small");
    std::filesystem::create_directory(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const std::string target = mountPoint + "/full.kfg";
    writeFile(target, goodFile(1024)); // takes the only page
    // Brightness 0 differs from goodFile's bytes, so the check can see that the new content
    // arrived. The expected bytes are taken from FillSDdata's image.
    settings.deviceOptions.brightness = 0;
    FillSDdata();
    const std::vector<std::uint8_t> wanted(settingsImage.begin(), settingsImage.end());
    savedata(target);
    EXPECT_TRUE(view.fileErrors.empty()) << view.fileErrors.at(0);
    EXPECT_EQ(readFile(target), wanted);

    view = RecordingView{};
    // A new file needs a page the tmpfs no longer has. The error carries strerror(ENOSPC), and
    // full.kfg stays the only entry.
    savedata(mountPoint + "/new.kfg");
    ASSERT_EQ(view.fileErrors.size(), 1u);
    EXPECT_NE(view.fileErrors[0].find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mountPoint), {}), 1);
    umount(mountPoint.c_str());
}

// Language, channelCount and memoryCount sit at 0x010, 0x012 and 0x01F. Language above 3 becomes
// 3, channels are held to 2..10, and memories to 1..5. For example, {3,1,255} loads as 3, 2, 5,
// while the last row is already in range and stays as it is.
TEST_F(SettingsTest, OutOfRangeCountsAndLanguageAreBroughtIntoRange) {
    struct Case {
        std::uint8_t language, channelCount, memoryCount;
        std::uint8_t wantLanguage, wantChannels, wantMemories;
    };
    const Case cases[] = {
        {9, 0, 0, 3, 2, 1},
        {255, 40, 6, 3, 10, 5},
        {3, 1, 255, 3, 2, 5},
        {0, 10, 1, 0, 10, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = goodFile(1024);
        bytes[0x010] = c.language, bytes[0x012] = c.channelCount, bytes[0x01F] = c.memoryCount;
        writeFile(path("r.kfg"), bytes);
        loaddata(path("r.kfg"));
        EXPECT_EQ(settings.deviceOptions.language, c.wantLanguage);
        EXPECT_EQ(settings.deviceOptions.channelCount, c.wantChannels);
        EXPECT_EQ(settings.deviceOptions.memoryCount, c.wantMemories);
    }
}

// The second save replaces an existing file and must carry its 0640 mode over instead of using the
// mode a new file would get.
TEST_F(SettingsTest, SaveKeepsTheModeOfTheFileItReplaces) {
    savedata(path("m.kfg"));
    chmod(path("m.kfg").c_str(), 0640);
    savedata(path("m.kfg"));
    struct stat st {};
    ASSERT_EQ(stat(path("m.kfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The saved file belongs to whoever saves it: a set-ID bit survives only for the owner or
// group that stays.
TEST_F(SettingsTest, SaveKeepsSetIdBitsOnlyWhereOwnerOrGroupStays) {
    // Root saves a 06755 file that has different owners, and the result always belongs to root.
    // The set-user-ID bit stays only if the old owner was uid 0, and the set-group-ID bit only if
    // the old group was gid 0. So 0:65534 keeps 04755.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file another owner";
    struct Case {
        uid_t uid;
        gid_t gid;
        mode_t wanted;
    };
    const Case cases[] = {
        {65534, 65534, 0755},
        {0, 65534, 04755},
        {65534, 0, 02755},
        {0, 0, 06755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.uid) + ":" + std::to_string(c.gid));
        const std::string name = path("s.kfg");
        writeFile(name, goodFile(1024));
        ASSERT_EQ(chown(name.c_str(), c.uid, c.gid), 0);
        ASSERT_EQ(chmod(name.c_str(), 06755), 0);
        savedata(name);
        EXPECT_TRUE(view.fileErrors.empty());
        struct stat st {};
        ASSERT_EQ(stat(name.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_mode & 07777, c.wanted);
    }
}

} // namespace
} // namespace yelk::test
