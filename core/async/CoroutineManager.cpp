/*
 * Starts each routine on a new host object under one root that survives scene loads. Initialize
 * makes that root and must run first. A host is removed through Stop, called by its handler when
 * the routine is over or by a caller sooner.
 */
#include "core/async/CoroutineManager.h"

#include "core/util/ObjectExpand.h"
#include "core/util/UtilToolScene.h"
#include "engine/scene/Scene.h"

namespace Orvane::Core {

void CoroutineManager::Initialize() {
    mCoroutineRootObj = UtilTool::CreateGameObject("___CoroutineRoot");
    Scene::Current().KeepAcrossLoads(*mCoroutineRootObj);
}

Handle<CoroutineHandler> CoroutineManager::StartHandler(Routine rIEnum) {
    if (!mCoroutineRootObj)
        throw NullError("CoroutineManager is not initialized.");
    const Handle<SceneObject> host = UtilTool::CreateGameObject(mCoroutineRootObj, "coroutine");
    Handle<CoroutineHandler> handler = ObjectExpand::ReceiveComponent<CoroutineHandler>(host);
    handler->StartHandler(std::move(rIEnum));
    return handler;
}

Ptr<RoutineRun> CoroutineManager::Start(Routine rIEnum) {
    const Handle<CoroutineHandler> handler = StartHandler(std::move(rIEnum));
    // The routine has already run to its first wait and may have destroyed its host.
    return handler ? handler->Coroutine : nullptr;
}

void CoroutineManager::Stop(Handle<CoroutineHandler> rCoroutineHandler) {
    if (!rCoroutineHandler)
        return;
    rCoroutineHandler->Coroutine = nullptr;
    rCoroutineHandler->Owner()->Destroy();
}

} // namespace Orvane::Core
