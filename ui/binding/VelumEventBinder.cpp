/*
 * Keeps an action subscribed to a type-erased event for as long as the binder lives. The
 * constructor subscribes, EventHandler packs each raise into an EventArg, and Dispose or the
 * destructor unsubscribes.
 */
#include "ui/binding/VelumEventBinder.h"

#include "core/util/UtilTool.h"

namespace Orvane::UI {

// The listener captures this, which is why moving is deleted. mListener must stay declared last,
// so that the event and the action exist before anything can be raised.
VelumEventBinder::VelumEventBinder(AnyEvent rVelumEvent, EventAction rAction)
    : mVelumEvent(std::move(rVelumEvent)), mAction(std::move(rAction)),
      mListener(
          mVelumEvent.AddListener([this](std::vector<Value> rArguments) { EventHandler(std::move(rArguments)); })) {}

void VelumEventBinder::Dispose() {
    // The exchange leaves an empty event behind, whose RemoveListener is unset; a second call
    // stops at this test.
    if (const AnyEvent event = std::exchange(mVelumEvent, {}); event.RemoveListener)
        event.RemoveListener(mListener);
}

void VelumEventBinder::EventHandler(std::vector<Value> rArguments) const {
    Core::UtilTool::SafeExecute(mAction, Framework::EventArg{std::move(rArguments)});
}

std::unique_ptr<VelumEventBinderBase> VelumEventBinderFactory::Create(const AnyEvent* rVelumEvent,
                                                                      EventAction rAction) {
    return rVelumEvent ? std::make_unique<VelumEventBinder>(*rVelumEvent, std::move(rAction)) : nullptr;
}

} // namespace Orvane::UI
