#pragma once

#include "engine/scene/Handle.h"
#include "engine/task/Routine.h"

#include <vector>

namespace Orvane {

class SceneObject;

/// What stays the same when an object gets another parent.
enum class Keep { Local, World };

/// A piece of behaviour on a scene object. A failure that leaves one of its hooks is logged and the frame goes on.
class Component : public SceneNode {
public:
    static void Describe(TypeBuilder<Component>& rType);

    const Handle<SceneObject>& Owner() const { return mOwner; }

    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool bIsEnabled);
    bool IsAwake() const { return mIsAwake; }
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return mIsRunning; }

    /// Removes it from its object.
    void Destroy();

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed; on an
    /// inactive object it is not started, an error is logged and the result is null.
    Ptr<RoutineRun> StartRoutine(Routine rRoutine);
    void StopAllRoutines();

    /// Components with a lower order get each hook first.
    virtual int ExecutionOrder() const { return 0; }

protected:
    /// Once, when the object is first active, enabled or not. Components activated together all wake before any of
    /// them is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first fixed step or frame that it takes part in.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after OnWake. Handles to it and to its object still work.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*bIsPaused*/) {}
    virtual void OnApplicationFocus(bool /*bHasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // These follow the object's structure, and come whether or not the component is awake.
    virtual void OnAttached() {}
    virtual void OnParentChanged(Keep /*nKept*/) {}
    /// A child came, went, changed its place or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// The object's local position changed.
    virtual void OnMoved() {}

private:
    friend class Scene;
    friend class SceneObject;

    void Wake();
    /// Calls OnEnable or OnDisable when the flags ask for it.
    void SyncRunning();
    void BeginDestroy();

    Handle<SceneObject> mOwner;
    std::vector<Ptr<RoutineRun>> mRoutines;
    bool mIsEnabled = true;
    bool mIsAwake = false;
    bool mIsRunning = false;
    bool mIsStarted = false;
    bool mIsDying = false;
    /// Whether it is in the scene's list of running components.
    bool mIsListed = false;
};

} // namespace Orvane
