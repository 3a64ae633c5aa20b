#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/binding/VelumEventBinder.h"

namespace Orvane::UI {

/// The hookup of one event of a component to one action.
class VelumEventWatcher {
public:
    /// Hooked to nothing.
    VelumEventWatcher() = default;
    VelumEventWatcher(const Handle<Component>& rComponent, std::string_view rEventName, EventAction rAction);

    /// Hooks the event at that path of the object; logs an error, and hooks nothing, when there is none.
    static VelumEventWatcher AtPath(const Handle<SceneObject>& rGo, const std::string& rEventPath, EventAction rAction);

    /// Unhooks; further calls do nothing.
    void Dispose() { mVelumEventBinder.reset(); }

private:
    std::unique_ptr<VelumEventBinderBase> mVelumEventBinder;
};

} // namespace Orvane::UI
