#pragma once
// Shared fixtures for the settings tests: a view that records what the user would
// see, and a scratch folder removed after each test.

#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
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
