/*
 * Loads a scene by name and finds the main camera. One LoadLevel makes the request and starts the
 * other, which fills it.
 */
#include "framework/level/GameFlowLevelManager.h"

#include "engine/assets/Assets.h"

namespace Orvane::Framework {

Task<Ptr<GameFlowLevelManager::LevelRequest>> GameFlowLevelManager::LoadLevel(std::string rLevelName) const {
    const auto request = std::make_shared<LevelRequest>(std::move(rLevelName));
    return request->Start(LoadLevel(request));
}

Routine GameFlowLevelManager::LoadLevel(Ptr<LevelRequest> rRequest) const {
    co_await Assets::LoadScene(rRequest->LevelName);
    // Read after the load, when the new scene is current, and before SetResult, so that a waiting
    // caller finds it set.
    rRequest->Level = &Scene::Current();
    rRequest->SetResult();
}

Handle<Camera> GameFlowLevelManager::GetMainCamera() const {
    return Scene::Current().FindWithTag("MainCamera")->GetComponent<Camera>();
}

} // namespace Orvane::Framework
