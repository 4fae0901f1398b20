// Browser look-up, starting a process without a shell, debug output.
#include <gtest/gtest.h>

#include <glib/gstdio.h>

#include <chrono>
#include <thread>

#include "Platform/Process.h"
#include "Platform/Types.h"

using namespace plat;

namespace {

class EnvGuard {
  public:
    explicit EnvGuard(const char* name) : name_(name) {
        const char* v = g_getenv(name);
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
    const char* name_;
    bool had_;
    std::string old_;
};

TEST(Browser, BrowserVariableWinsElseXdgOpenOnPath) {
    EnvGuard browser("BROWSER"), path("PATH");
    std::string p, params;
    g_setenv("BROWSER", "/opt/web/browse:firefox", TRUE);
    EXPECT_TRUE(FindDefaultBrowser(p, params));
    EXPECT_EQ(p, "/opt/web/browse");
    EXPECT_EQ(params, "%s");

    g_setenv("BROWSER", "sh", TRUE); // a name is looked up on PATH
    EXPECT_TRUE(FindDefaultBrowser(p, params));
    EXPECT_TRUE(g_path_is_absolute(p.c_str())) << p;

    g_unsetenv("BROWSER");
    gchar* dir = g_dir_make_tmp("browserXXXXXX", nullptr);
    std::string fake = std::string(dir) + "/xdg-open";
    g_file_set_contents(fake.c_str(), "#!/bin/sh\n", -1, nullptr);
    g_chmod(fake.c_str(), 0755);
    g_setenv("PATH", dir, TRUE);
    EXPECT_TRUE(FindDefaultBrowser(p, params));
    EXPECT_EQ(p, fake);
    EXPECT_EQ(params, "%s");

    g_setenv("PATH", "/nonexistent", TRUE);
    EXPECT_FALSE(FindDefaultBrowser(p, params));
    EXPECT_EQ(p, "");
    g_remove(fake.c_str());
    g_rmdir(dir);
    g_free(dir);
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
    for (int i = 0; i < 100 && !exists; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        exists = g_file_test(odd.c_str(), G_FILE_TEST_EXISTS);
    }
    EXPECT_TRUE(exists);
    EXPECT_FALSE(g_file_test("x", G_FILE_TEST_EXISTS));
    g_remove(odd.c_str());
    g_rmdir(dir);
    g_free(dir);

    TProcess slow;
    slow.CommandLine = "sleep 3";
    start = std::chrono::steady_clock::now();
    slow.Execute();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Process, FailuresThrow) {
    for (const char* line : {"", "'unterminated", "/no/such/program --x"}) {
        TProcess p;
        p.CommandLine = line;
        EXPECT_THROW(p.Execute(), EProcessError) << line;
    }
}

TEST(Debug, OneLineToStandardError) {
    testing::internal::CaptureStderr();
    DebugLn("Path=/usr/bin/xdg-open Params=%s");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Path=/usr/bin/xdg-open Params=%s\n");
}

} // namespace
