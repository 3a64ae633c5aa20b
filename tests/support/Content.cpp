/*
 * Points the engine at content packed for tests and loads bundles from it, so MountContent comes
 * before LoadBundle.
 */
#include "tests/support/Content.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/LoadQueue.h"
#include "engine/platform/Paths.h"

namespace Orvane::Testing {

std::filesystem::path ProjectFolder() {
    return PROJECT_FOLDER;
}

void MountContent(const std::string& rName) {
    const std::filesystem::path folder = Paths::ProgramFolder().parent_path() / "test-content" / rName;
    if (!std::filesystem::exists(folder))
        throw IoError("The test content '{0}' has not been packed; name it in tests/CMakeLists.txt.", rName);
    Paths::SetContentFolder(folder);
}

Ptr<Bundle> LoadBundle(const std::string& rName) {
    const std::filesystem::path file = Paths::BundleFolder() / rName;
    const BundleManifest manifest = BundleFile::Open(file)->Manifest();
    // Dependencies go first, depth first: when a needs b and b needs c, they load as c, b, a. A
    // bundle reached by two paths is asked for twice.
    for (const std::string& dependency : manifest.Dependencies)
        LoadBundle(dependency);
    const Task<Ptr<Bundle>> load = Bundle::LoadFromFile(file);
    // The queue is drained before the result is asked for, so the caller need not run frames.
    LoadQueue::Instance().Drain();
    return load.Result();
}

} // namespace Orvane::Testing
