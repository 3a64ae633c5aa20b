#pragma once

#include "framework/app/ILoadingView.h"
#include "framework/assets/ABLoadEntry.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Orvane::Testing {

/// Writes down what the loading screen is told.
struct RecordingLoadingView : Framework::ILoadingView {
    void ShowLoading(const std::string& rTextTips) override { Calls.push_back("show " + rTextTips); }
    void ShowLoading(float fIntervalTime, const std::string& rTextTips) override;
    void SetLoadingProgress(float fProgressValue) override;
    void HideLoading() override { Calls.emplace_back("hide"); }
    void SetTips(const std::string& rTextTips) override { Calls.push_back(rTextTips); }

    std::vector<std::string> Calls;
};

/// The start scene of tests/content/application, opened from a copy of its packed form that a test may damage, with
/// the framework's services set up as far as the version step.
class PackedApplication : public testing::Test {
protected:
    /// The cat depends on two bundles: that of its picture, and that of the sounds.
    static constexpr const char* CatBundle = "game/scene/cat.ab";
    static constexpr const char* SoundBundle = "game/sound.ab";
    static constexpr const char* GardenBundle = "game/levels/garden.ab";

    PackedApplication();

    static void ReadVersionTable();
    static std::filesystem::path Shipped(const std::string& rName);
    static Framework::ABLoadEntry& Entry(const std::string& rBundle);
    /// The rest of each line logged so far that starts with the text.
    static std::vector<std::string> Logged(const std::string& rStart);

    Ptr<RecordingLoadingView> mLoadingView = std::make_shared<RecordingLoadingView>();
};

} // namespace Orvane::Testing
