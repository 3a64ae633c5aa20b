#pragma once

#include "core/TSingleton.h"
#include "core/collections/Dict.h"
#include "framework/events/EventCallback.h"

#include <optional>

namespace Orvane::Framework {

/// One handler for each network opcode. Using the table before Initialize throws NullError.
class NetworkEventMananger : public Core::TSingleton<NetworkEventMananger> {
public:
    /// Starts with no bindings, dropping any earlier ones.
    void Initialize() { mEvents.emplace(); }

    /// Replaces the handler that the opcode has.
    void Binding(int nMsgCode, EventCallback rEventCallback) {
        Deref(mEvents).Set(nMsgCode, std::move(rEventCallback));
    }
    void Unbinding(int nMsgCode) { Deref(mEvents).Remove(nMsgCode); }
    bool ContainEvent(int nMsgCode) const { return Deref(mEvents).ContainsKey(nMsgCode); }

    /// A packet is sent with two arguments: the length of its body (int) and the Bytes that start with the body.
    template <class... TArgs>
    void Distribute(int nMsgCode, TArgs... rEventArgs) {
        DistributeArg(nMsgCode, EventArg::Of(std::move(rEventArgs)...));
    }

    void DistributeArg(int nMsgCode, const EventArg& rEventArg) { Deref(mEvents)[nMsgCode](rEventArg); }

private:
    friend TSingleton;
    NetworkEventMananger() = default;

    std::optional<Core::Dict<int, EventCallback>> mEvents;
};

} // namespace Orvane::Framework
