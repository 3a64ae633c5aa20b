#pragma once

#include "core/TSingleton.h"
#include "core/collections/Dict.h"
#include "framework/events/EventCallback.h"

#include <optional>

namespace Orvane::Framework {

/// The event bus. Using it before Initialize throws NullError.
class EventManager : public Core::TSingleton<EventManager> {
public:
    /// Starts with no bindings, dropping any earlier ones.
    void Initialize() { mEvents.emplace(); }

    /// `Binding(code, {this, &Stage::OnCatBought})`. A handler that the code has already is not added again.
    void Binding(int nMsgCode, EventCallback rEventCallback);
    void Unbinding(int nMsgCode, const EventCallback& rEventCallback);

    /// Calls the code's handlers now, in the order they were bound. A handler's failure ends the dispatch and reaches
    /// the sender.
    template <class... TArgs>
    void Distribute(int nMsgCode, TArgs... rEventArgs) {
        DistributeArg(nMsgCode, EventArg::Of(std::move(rEventArgs)...));
    }

    /// The handlers are walked by position in the live list: one bound meanwhile is called too, and unbinding one
    /// that has been called passes over the next.
    void DistributeArg(int nMsgCode, const EventArg& rEventArg);

private:
    struct Event {
        int MsgCode = 0;
        std::vector<EventCallback> Callbacks;
    };

    friend TSingleton;
    EventManager() = default;

    std::optional<Core::Dict<int, Ptr<Event>>> mEvents;
};

} // namespace Orvane::Framework
