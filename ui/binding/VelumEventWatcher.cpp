/*
 * Turns a path, or a component and an event name, into a live subscription owned by a binder.
 * AtPath only resolves the path and passes its parts on to the constructor, which looks the event
 * up again by name and hooks it.
 */
#include "ui/binding/VelumEventWatcher.h"

#include "engine/base/Log.h"
#include "ui/binding/DataBindingTypeResolve.h"

namespace Orvane::UI {

VelumEventWatcher::VelumEventWatcher(const Handle<Component>& rComponent, std::string_view rEventName,
                                     EventAction rAction) {
    const std::optional<BindableEvent> event = DataBindingTypeResolve::GetBoundEvent(rEventName, rComponent);
    // The binder copies the event, so the pointer into this local needs to last only for the call.
    // Without an event the binder stays null, and the later Dispose has nothing to do.
    mVelumEventBinder = VelumEventBinderFactory::Create(event ? &event->VelumEvent : nullptr, std::move(rAction));
}

VelumEventWatcher VelumEventWatcher::AtPath(const Handle<SceneObject>& rGo, const std::string& rEventPath,
                                            EventAction rAction) {
    if (const std::optional<BindableEvent> event = DataBindingTypeResolve::MakeViewDataBindingEvent(rGo, rEventPath))
        return {event->Component, event->Name, std::move(rAction)};
    Log::Error("Can not parse bound event: {0}.", rEventPath);
    return {};
}

} // namespace Orvane::UI
