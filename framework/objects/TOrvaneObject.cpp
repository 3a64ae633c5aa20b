/*
 * Connects an object's marked methods to the event and network managers. Initialize walks the
 * methods of the object's actual class and passes those that IsVisibleIn accepts to Bind, which
 * wraps each marked one in a callback, registers it and records it. Dispose goes through the
 * records to undo the bindings.
 */
#include "framework/objects/TOrvaneObject.h"

#include "core/reflect/ReflectionAssist.h"
#include "engine/base/Log.h"
#include "framework/app/TypeResolveManager.h"
#include "framework/events/EventAttribute.h"
#include "framework/events/EventManager.h"
#include "framework/events/INetMessage.h"
#include "framework/events/MessageHandlerAttribute.h"
#include "framework/events/NetworkEventMananger.h"

namespace Orvane::Framework {
namespace {

// A name passes for one method at most, the one that FindMember yields for it. A private method
// passes only if the object's own class declares it: one declared in a base is not bound for a
// derived object.
bool IsVisibleIn(const Type& rType, const Member& rMethod) {
    return !rMethod.IsStatic && (rMethod.IsPublic() || rMethod.DeclaringType == &rType) &&
           rType.FindMember(MemberKind::Method, rMethod.Name) == &rMethod;
}

// The target is held weakly, so a binding does not keep its object alive. An event that comes
// after the object's death does nothing, and the lock keeps the object alive during the call.
EventCallback CallOf(const Member& rMethod, std::weak_ptr<Object> rTarget) {
    return [method = &rMethod, rTarget](const EventArg& rArg) {
        const Value argument(rArg);
        if (const Ptr<Object> target = rTarget.lock())
            method->Invoke(*target, std::span(&argument, 1));
    };
}

/// Turns a packet's size and bytes into a message of the named class, for the handler.
EventCallback Decoding(std::string rMessageType, EventCallback rHandler) {
    return [rMessageType, rHandler](const EventArg& rPacket) {
        const Value made =
            Core::ReflectionAssist::Construct(Deref(TypeResolveManager::Instance().GetType(rMessageType)));
        const auto message = std::dynamic_pointer_cast<INetMessage>(made.AsObject());
        if (!message)
            return Log::Error("The {0} is not IHotfixMessage.", rMessageType);
        // Item 0 of the packet is the size and item 1 the bytes. The message is made anew for each
        // packet, so a handler may keep it.
        message->Receive(rPacket.Get<Bytes>(1), rPacket.Get<int>(0));
        rHandler(EventArg::Of(message));
    };
}

} // namespace

Task<> TOrvaneObject::Initialize() {
    for (const Member* method : GetType().Members(MemberKind::Method))
        if (IsVisibleIn(GetType(), *method))
            Bind(*method);
    co_return;
}

void TOrvaneObject::Bind(const Member& rMethod) {
    // The two markers are tested separately, so a method that carries both is bound to both
    // managers. The object must already be owned by a shared pointer, or shared_from_this throws.
    if (const auto* marker = rMethod.Markers.Find<EventAttribute>()) {
        const OrvaneEvent event{marker->MsgCode, CallOf(rMethod, shared_from_this())};
        EventManager::Instance().Binding(event.EventCode, event.EventHandler);
        mEvents.push_back(event);
    }
    if (const auto* marker = rMethod.Markers.Find<MessageHandlerAttribute>()) {
        const OrvaneEvent event{marker->Opcode, Decoding(marker->RespMsgType, CallOf(rMethod, shared_from_this()))};
        NetworkEventMananger::Instance().Binding(event.EventCode, event.EventHandler);
        mNetEvents.push_back(event);
    }
}

void TOrvaneObject::Dispose() {
    // The list is emptied before the loop runs, so a second Dispose finds nothing to unbind.
    for (const OrvaneEvent& event : std::exchange(mEvents, {}))
        EventManager::Instance().Unbinding(event.EventCode, event.EventHandler);
    for (const OrvaneEvent& event : std::exchange(mNetEvents, {}))
        NetworkEventMananger::Instance().Unbinding(event.EventCode);
}

} // namespace Orvane::Framework
