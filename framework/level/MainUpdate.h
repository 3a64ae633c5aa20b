#pragma once

#include "core/TSceneSingleton.h"
#include "engine/scene/Scene.h"

namespace Orvane::Framework {

/// The first to wake outlives every scene; a later one goes with its own.
class MainUpdate : public Core::TSceneSingleton<MainUpdate> {
    void OnWake() override {
        TSceneSingleton::OnWake();
        if (IsInstance())
            Scene::Current().KeepAcrossLoads(*Owner());
    }
};

} // namespace Orvane::Framework
