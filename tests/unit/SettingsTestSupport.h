#pragma once
// Shared fixtures for the settings tests: a view that records what the user would
// see, a scratch folder removed after each test, file helpers and a way to act as an
// unprivileged user.

#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsFile.h"
#include "SettingsFile/SettingsImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace yelk::test {

struct RecordingView final : TSettingsView {
    struct Message {
        std::string text, caption;
    };
    std::vector<Message> messages;
    std::vector<std::string> fileErrors;
    std::vector<std::string> captions;
    int loadsShown = 0;

    void ShowMessage(const std::string& text, const std::string& caption) override {
        messages.push_back({text, caption});
    }
    void ShowFileError(const std::string& text) override { fileErrors.push_back(text); }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    void ShowLoadedSettings() override { ++loadsShown; }
    bool silent() const {
        return messages.empty() && fileErrors.empty() && captions.empty() && loadsShown == 0;
    }
};

inline std::vector<std::uint8_t> readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A file with a good header and the defaults' content, cut or padded to `size`.
inline std::vector<std::uint8_t> goodFile(std::size_t size) {
    FillSDdata();
    std::vector<std::uint8_t> bytes(size, 0x5A);
    std::copy_n(settingsImage.begin(), std::min(size, settingsImage.size()), bytes.begin());
    return bytes;
}

// Root passes every permission check, so permission failures are tried as nobody.
// Returns the child's exit status: 0 when `body` returned true, 5 when it threw.
template <class F> int asUnprivileged(F body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // An exception must not reach the test runner in the child, which would go on with the
        // other tests.
        try {
            _exit(body() ? 0 : 1);
        } catch (...) {
            _exit(5);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

// Each test starts from the model as the program has it after start-up.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ZeroFillModel();
        SetDefaults();
        SetSettingsView(&view);
        char pattern[] = "/tmp/yelk-test-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        SetSettingsView(nullptr);
        std::error_code ignored;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir, ignored);
        ZeroFillModel();
    }
    std::string path(const std::string& leaf) const { return (dir / leaf).string(); }

    RecordingView view;
    std::filesystem::path dir;
};

} // namespace yelk::test
