#include "engine/app/ProgramRun.h"

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/base/Runtime.h"
#include "engine/store/FolderLock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Font.h"

namespace Orvane {

ProgramRun::ProgramRun() {
    // The store comes first: a refused run must not write into the other one's log.
    std::optional<std::string> storeFailure;
    try {
        KeyValueStore::Instance();
    } catch (const FolderTakenError&) {
        throw;
    } catch (const IoError& rFailure) {
        storeFailure = rFailure.what();
    }
    mLog.emplace();
    // Without a store the game would lose whatever is played. The scene still opens, to tell why in the window.
    if (storeFailure)
        Application::FailToStart(*storeFailure);
    mHasStore = !storeFailure;
}

void ProgramRun::Start(const std::string& rScene) {
    try {
        Font::Default()->CheckFiles();
        Assets::OpenScene(rScene);
    } catch (const std::exception& rError) {
        // The window stays to tell the player.
        return Application::FailToStart(rError.what());
    }
    Scene::Current().StartPending();
    Scene::Current().NotifyFocus(Application::IsFocused());
}

bool ProgramRun::Finish() {
    const bool hasStarted = !Application::StartFailure();
    Scene::Current().NotifyQuit();
    // At this stage the scene has gone, so what its components wrote as they were destroyed is saved too. The last
    // generation then holds the whole run.
    if (mHasStore)
        Runtime::AtShutdown(
            [] {
                Guarded([] { KeyValueStore::Instance().FlushForTheLastTime(); });
                KeyValueStore::Instance().WriteGeneration();
            },
            Runtime::ShutdownStage::Tasks);
    Runtime::Shutdown();
    return hasStarted;
}

} // namespace Orvane
