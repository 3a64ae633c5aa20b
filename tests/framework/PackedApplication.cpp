/*
 * Prepares a packed application for tests on a private copy of its content and offers helpers to
 * inspect it. The constructor stops before the version table is read, so a test can first change
 * the copied files and then start that step itself.
 */
#include "tests/framework/PackedApplication.h"

#include "core/async/CoroutineManager.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Paths.h"
#include "framework/FrameworkTypes.h"
#include "framework/app/GameLoading.h"
#include "framework/assets/ABLoaderVersion.h"
#include "framework/assets/ABPlatform.h"
#include "framework/assets/ABUpdater.h"
#include "framework/events/EventManager.h"
#include "tests/support/Content.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

namespace Orvane::Testing {

using namespace Framework;

void RecordingLoadingView::ShowLoading(float fIntervalTime, const std::string& rTextTips) {
    // The interval tells this overload's records from the other's: "show 0.5 Ready" against "show
    // Ready".
    Calls.push_back(fmt::format("show {0} {1}", fIntervalTime, rTextTips));
}

void RecordingLoadingView::SetLoadingProgress(float fProgressValue) {
    Calls.push_back(fmt::format("progress {0}", fProgressValue));
}

PackedApplication::PackedApplication() {
    MountContent("application");
    const std::filesystem::path copy = Paths::DataFolder() / "shipped";
    std::filesystem::copy(Paths::ContentFolder(), copy, std::filesystem::copy_options::recursive);
    // Redirected before the scene opens, so everything from here on reads the copy and the mounted
    // original stays as it was.
    Paths::SetContentFolder(copy);

    RegisterFrameworkTypes();
    Assets::OpenScene("Start");
    EventManager::Instance().Initialize();
    GameLoading::Instance().LoadingView = mLoadingView;
    Core::CoroutineManager::Instance().Initialize();
    ABPlatform::Instance().Initialize();
}

void PackedApplication::ReadVersionTable() {
    Finish(ABUpdater::Instance().Initialize());
}

std::filesystem::path PackedApplication::Shipped(const std::string& rName) {
    return Paths::BundleFolder() / rName;
}

// Returns the table's own entry by reference, so a change made by a test is seen by the loader.
ABLoadEntry& PackedApplication::Entry(const std::string& rBundle) {
    return Deref(Deref(ABLoaderVersion::Instance().Entries)[rBundle]);
}

// Keeps the order of logging: for the start "Load ", the line "Load a.ab" yields "a.ab".
std::vector<std::string> PackedApplication::Logged(const std::string& rStart) {
    std::vector<std::string> rests;
    for (const std::string& line : LogCapture::Current().Lines())
        if (line.starts_with(rStart))
            rests.push_back(line.substr(rStart.size()));
    return rests;
}

} // namespace Orvane::Testing
