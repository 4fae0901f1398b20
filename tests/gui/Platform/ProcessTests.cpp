// Browser look-up, starting a process without a shell, debug output.
#include <gtest/gtest.h>

#include <glib/gstdio.h>

#include <chrono>
#include <thread>
#include <vector>

#include "Platform/Process.h"
#include "Platform/Types.h"
#include "TestSupport.h"

using namespace plat;

namespace {

// Saves an environment variable when built and puts it back when destroyed. It resets the old
// value, or unsets the variable if there was none, so g_setenv in one test does not reach later
// ones.
class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        const char* v = g_getenv(name);
        // had_ is needed because old_ alone cannot tell an unset variable from one set to the
        // empty string.
        had_ = v != nullptr;
        if (v) old_ = v;
    }
    ~EnvGuard() {
        if (had_)
            g_setenv(name_, old_.c_str(), TRUE);
        else
            g_unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name passed in must outlive the guard; the tests here pass
    // string literals.
    const char* name_;
    bool had_;
    std::string old_;
};

TEST(Browser, TheFirstCommandOfBrowserThatIsThereWithItsWords) {
    EnvGuard browser("BROWSER"), path("PATH");
    test::StandInPrograms programs;
    programs.aloneOnPath();
    const std::string web = programs.add("web");
    const std::string other = programs.add("other");
    const std::string spaced = programs.add("my browsers/it's here/web");
    // The spaced path in single quotes, with the apostrophe of "it's" written as '\'' (close the
    // quote, an escaped quote, reopen).
    const std::string quotedSpaced = "'" + programs.dir() + "/my browsers/it'\\''s here/web'";
    struct Case {
        std::string variable, path, params;
    };
    // BROWSER is split at colons into commands, and the first whose program exists is used. Where
    // %s is missing it is appended last, and double quotes around %s are dropped. For example,
    // "nowhere --x %s:other -y" skips the missing nowhere and yields other with "-y %s".
    const Case cases[] = {
        {"web", web, "%s"},
        {"web --new-window %s", web, "--new-window %s"},
        {"web --new-window", web, "--new-window %s"}, // the address goes last
        {"web %s --raise", web, "%s --raise"},
        {"web --url=%s", web, "--url=%s"},
        {"web -a %s -b %s", web, "-a %s -b %s"},
        {"web --title 'Two words' \"%s\"", web, "--title 'Two words' %s"},
        {"nowhere --x %s:other -y", other, "-y %s"},
        {"::'unterminated:web", web, "%s"},
        {web + " -p", web, "-p %s"},
        {spaced, spaced, "%s"}, // a program file named whole keeps its blanks
        {spaced + ":web", spaced, "%s"},
        {quotedSpaced + " %s", spaced, "%s"},
        // None is there: the first is kept, so that the failed start names it.
        {"nowhere --x:elsewhere", "nowhere", "--x %s"},
        {"/opt/no/browser", "/opt/no/browser", "%s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        g_setenv("BROWSER", c.variable.c_str(), TRUE);
        // Both outputs start as "old" to show that FindDefaultBrowser overwrites each of them.
        std::string p = "old", params = "old";
        EXPECT_TRUE(FindDefaultBrowser(p, params));
        EXPECT_EQ(p, c.path);
        EXPECT_EQ(params, c.params);
    }
}

// If BROWSER is unset, empty or only ":", xdg-open found on PATH is used with "%s". With PATH
// pointing at a missing directory the look-up fails and clears the path to "".
TEST(Browser, WithoutBrowserXdgOpenOnPath) {
    EnvGuard browser("BROWSER"), path("PATH");
    std::string p, params;
    for (const char* unset : {static_cast<const char*>(nullptr), "", ":"}) {
        SCOPED_TRACE(unset ? unset : "unset");
        if (unset)
            g_setenv("BROWSER", unset, TRUE);
        else
            g_unsetenv("BROWSER");
        {
            test::StandInPrograms programs;
            programs.aloneOnPath();
            const std::string xdgOpen = programs.add("xdg-open");
            EXPECT_TRUE(FindDefaultBrowser(p, params));
            EXPECT_EQ(p, xdgOpen);
            EXPECT_EQ(params, "%s");
        }
        g_setenv("PATH", "/nonexistent", TRUE);
        EXPECT_FALSE(FindDefaultBrowser(p, params));
        EXPECT_EQ(p, "");
    }
}

TEST(Process, StartsWithoutAShellAndDoesNotWait) {
    gchar* dir = g_dir_make_tmp("procXXXXXX", nullptr);
    // A shell would run "touch" twice here and sleep; without one, one file with that odd name.
    std::string odd = std::string(dir) + "/a b;touch x";
    TProcess proc;
    proc.CommandLine = "touch '" + odd + "'";
    auto start = std::chrono::steady_clock::now();
    proc.Execute();
    bool exists = false;
    // Execute does not wait, so the file is polled for up to 100 rounds of 20 ms, about two
    // seconds.
    for (int i = 0; i < 100 && !exists; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        exists = g_file_test(odd.c_str(), G_FILE_TEST_EXISTS);
    }
    EXPECT_TRUE(exists);
    // A file x in the working directory would mean ";touch x" had run as a second command.
    EXPECT_FALSE(g_file_test("x", G_FILE_TEST_EXISTS));
    g_remove(odd.c_str());
    g_rmdir(dir);
    g_free(dir);

    TProcess slow;
    slow.CommandLine = "sleep 3";
    start = std::chrono::steady_clock::now();
    slow.Execute();
    // Execute must return well before "sleep 3" ends, showing it does not wait for the child.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Process, FailuresThrow) {
    // An empty line, an unclosed quote and a program that does not exist must each throw
    // EProcessError.
    for (const char* line : {"", "'unterminated", "/no/such/program --x"}) {
        TProcess p;
        p.CommandLine = line;
        EXPECT_THROW(p.Execute(), EProcessError) << line;
    }
}

TEST(Debug, OneLineToStandardError) {
    testing::internal::CaptureStderr();
    // The text is written unchanged with one newline added; its %s is not treated as a format.
    DebugLn("Path=/usr/bin/xdg-open Params=%s");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Path=/usr/bin/xdg-open Params=%s\n");
}

} // namespace
