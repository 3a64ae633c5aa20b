#pragma once

#include "framework/objects/VelumObject.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Framework {

/// A plain object that an MBContainer hosts, and so lives on a scene object as a component would.
class IMBProxy : public Object {
public:
    /// The list is the container's own, and is emptied when that is destroyed.
    virtual void AwakeProxy(Handle<SceneObject> rGo, Ptr<const VelumObjects> rObjects) = 0;
    virtual void StartProxy() = 0;
    /// Only while the container's NeedUpdate is set.
    virtual void UpdateProxy() = 0;
    virtual void OnDestroyProxy() = 0;
    virtual void OnEnableProxy() = 0;
    virtual void OnDisableProxy() = 0;
};

} // namespace Orvane::Framework
