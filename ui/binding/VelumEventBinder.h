#pragma once

#include "framework/events/EventArg.h"

namespace Orvane::UI {

using EventAction = std::function<void(const Framework::EventArg&)>;

class VelumEventBinderBase {
public:
    virtual ~VelumEventBinderBase() = default;
    virtual void Dispose() = 0;
};

/// Listens to an event and hands its arguments, packed into an EventArg, to an action. Reflection has erased the
/// arguments' number and types, so this one class serves every event.
class VelumEventBinder final : public VelumEventBinderBase {
public:
    VelumEventBinder(AnyEvent rVelumEvent, EventAction rAction);
    VelumEventBinder(VelumEventBinder&&) = delete;
    ~VelumEventBinder() override { Dispose(); }

    /// Removes the listener; a second call does nothing.
    void Dispose() override;
    void EventHandler(std::vector<Value> rArguments) const;

private:
    AnyEvent mVelumEvent;
    EventAction mAction;
    ListenerId mListener;
};

namespace VelumEventBinderFactory {

/// A binder that is listening already; null for no event.
std::unique_ptr<VelumEventBinderBase> Create(const AnyEvent* rVelumEvent, EventAction rAction);

} // namespace VelumEventBinderFactory
} // namespace Orvane::UI
