#pragma once

#include "engine/scene/Scene.h"

namespace Orvane::Framework {

/// Lets its object outlive the loading of other scenes.
class DontDestroyOnLoad : public Component {
    void OnWake() override { Scene::Current().KeepAcrossLoads(*Owner()); }
};

} // namespace Orvane::Framework
