#pragma once

#include "core/TSingleton.h"
#include "core/async/AsyncRequest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Orvane::Framework {

/// Replaces the open scenes by another, built in or from a loaded bundle.
class GameFlowLevelManager : public Core::TSingleton<GameFlowLevelManager> {
public:
    struct LevelRequest : Core::AsyncRequest<LevelRequest> {
        explicit LevelRequest(std::string rLevelName) : LevelName(std::move(rLevelName)) {}

        std::string LevelName;
        /// Set once the level is open.
        Scene* Level = nullptr;
    };

    /// An unknown name faults the task and leaves the open scenes as they are.
    Task<Ptr<LevelRequest>> LoadLevel(std::string rLevelName) const;
    Routine LoadLevel(Ptr<LevelRequest> rRequest) const;
    /// Throws NullError when no object is tagged "MainCamera".
    Handle<Camera> GetMainCamera() const;

private:
    friend TSingleton;
    GameFlowLevelManager() = default;
};

} // namespace Orvane::Framework
