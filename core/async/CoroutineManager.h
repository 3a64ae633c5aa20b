#pragma once

#include "core/TSingleton.h"
#include "core/async/CoroutineHandler.h"

namespace Orvane::Core {

/// Runs routines that belong to no component, each on a host object of its own that survives scene loads.
class CoroutineManager : public TSingleton<CoroutineManager> {
public:
    /// Makes the hosts' root; starting a routine before this throws NullError.
    void Initialize();

    /// Both run the routine up to its first wait.
    Handle<CoroutineHandler> StartHandler(Routine rIEnum);
    Ptr<RoutineRun> Start(Routine rIEnum);

    /// Ends the handler's routine and destroys its host, unless that is gone already.
    void Stop(Handle<CoroutineHandler> rCoroutineHandler);

private:
    friend TSingleton;
    CoroutineManager() = default;

    Handle<SceneObject> mCoroutineRootObj;
};

} // namespace Orvane::Core
