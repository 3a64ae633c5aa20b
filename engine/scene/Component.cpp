/*
 * Runs a component's life from waking through enabling and disabling to destruction. Each flag is
 * set before the hook it stands for, so that a hook that calls back in does not run twice.
 * SyncRunning is the one place that calls OnEnable and OnDisable, so a change to a flag or to the
 * object's activity must be followed by a call to it.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

void Component::Describe(TypeBuilder<Component>& rType) {
    rType.Property("Enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool bIsEnabled) {
    mIsEnabled = bIsEnabled;
    SyncRunning();
}

void Component::Destroy() {
    if (mIsDying)
        return;
    // Held until the end of the frame, because the erase below may drop the last other reference
    // while this method still runs.
    Scene::Current().FreeAtEndOfFrame(Share(this));
    BeginDestroy();
    MarkDestroyed();
    if (mOwner)
        std::erase(mOwner->mComponents, Share(this));
}

Ptr<RoutineRun> Component::StartRoutine(Routine rRoutine) {
    if (mIsDying || !mOwner->IsActive()) {
        Log::Error("A routine cannot start on the inactive object {0}.", mOwner ? mOwner->Path() : GetType().FullName);
        return nullptr;
    }
    std::erase_if(mRoutines, [](const Ptr<RoutineRun>& rRun) { return !rRun->IsRunning(); });
    // A copy of the pointer rather than a reference into mRoutines, since the routine may start
    // another one and so move the vector's elements.
    Ptr<RoutineRun> run = mRoutines.emplace_back(std::make_shared<RoutineRun>(std::move(rRoutine)));
    run->Start();
    return run;
}

void Component::StopAllRoutines() {
    for (const Ptr<RoutineRun>& run : std::exchange(mRoutines, {}))
        run->Stop();
}

void Component::Wake() {
    if (mIsAwake || mIsDying || !mOwner->IsActive())
        return;
    mIsAwake = true;
    Guarded([this] { OnWake(); });
}

void Component::SyncRunning() {
    const bool shouldRun = mIsAwake && mIsEnabled && !mIsDying && mOwner->IsActive();
    if (shouldRun == mIsRunning)
        return;
    mIsRunning = shouldRun;
    if (shouldRun)
        Scene::Current().List(Share(this));
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::BeginDestroy() {
    if (std::exchange(mIsDying, true))
        return;
    SyncRunning();
    StopAllRoutines();
    if (mIsAwake)
        Guarded([this] { OnDestroy(); });
}

} // namespace Orvane
