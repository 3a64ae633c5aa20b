#pragma once

#include "engine/task/Task.h"

namespace Orvane::Framework {

/// The game, as GameMainLogic drives it.
class IGameLogicManager : public Object {
public:
    /// Whether it is doing its per-frame work. The game sets and clears this; the host only reads it.
    virtual bool IsStarted() const = 0;
    virtual void SetIsStarted(bool bIsStarted) = 0;

    /// The whole start-up.
    virtual Task<> Initialize() = 0;
    /// Every frame, started or not.
    virtual void Update() = 0;
    /// The application was paused or lost focus while IsStarted.
    virtual void Puase() = 0;
    /// The application is focused and not paused while not IsStarted.
    virtual void Resume() = 0;
};

} // namespace Orvane::Framework
