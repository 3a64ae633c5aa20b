#pragma once

#include "core/TSceneSingleton.h"
#include "ui/GameNamespace.h"

namespace Game {

/// Keeps interstitials apart, and away from the start of a session.
class InterAdTimer : public TSceneSingleton<InterAdTimer> {
public:
    /// Makes its object on first use.
    static InterAdTimer& Instance();

    /// Whether one may be shown now; if so, a new interval begins.
    bool OnInter();

    /// Real time since start-up of the last one allowed.
    double startTime = 0;
};

} // namespace Game
