/*
 * Keeps a list of callbacks for each message code and calls them in turn with one shared argument.
 * The first binding of a code creates its entry, which stays, perhaps empty, after its last
 * handler is removed.
 */
#include "framework/events/EventManager.h"

namespace Orvane::Framework {

void EventManager::Binding(int nMsgCode, EventCallback rEventCallback) {
    if (!Deref(mEvents).ContainsKey(nMsgCode))
        mEvents->Add(nMsgCode, std::make_shared<Event>(Event{nMsgCode}));
    std::vector<EventCallback>& callbacks = (*mEvents)[nMsgCode]->Callbacks;
    if (std::ranges::find(callbacks, rEventCallback) == callbacks.end())
        callbacks.push_back(std::move(rEventCallback));
}

void EventManager::Unbinding(int nMsgCode, const EventCallback& rEventCallback) {
    if (const Ptr<Event> event = Deref(mEvents)[nMsgCode])
        std::erase(event->Callbacks, rEventCallback);
}

void EventManager::DistributeArg(int nMsgCode, const EventArg& rEventArg) {
    // The copied pointer keeps the entry alive for the whole loop, even if a handler calls
    // Initialize and drops the table.
    const Ptr<Event> event = Deref(mEvents)[nMsgCode];
    for (std::size_t index = 0; event && index < event->Callbacks.size(); ++index)
        event->Callbacks[index](rEventArg);
}

} // namespace Orvane::Framework
