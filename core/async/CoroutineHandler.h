#pragma once

#include "engine/scene/Component.h"

namespace Orvane::Core {

/// Hosts one routine on an object of its own, which it destroys a frame after the routine has ended or failed.
class CoroutineHandler : public Component {
public:
    /// Runs the routine up to its first wait.
    Ptr<RoutineRun> StartHandler(Routine rIEnum);

    Ptr<RoutineRun> Coroutine;
    bool IsCompleted = false;
    bool IsRunning = false;

private:
    Routine Wrap(Routine rIEnum);
};

} // namespace Orvane::Core
