/*
 * Builds sessions on the channels of a TCP service and keeps them by id until they end. Outgoing
 * connections come in through Create and incoming ones through Accept; both meet in Open, which
 * ties a channel's failure to the removal of its session. Remove and the session's Dispose call
 * each other, so whichever runs second must find nothing left to do.
 */
#include "net/transport/NetworkClient.h"

#include "engine/task/Wait.h"
#include "net/transport/TService.h"

namespace Orvane::Framework {
namespace {

/// A failure to accept, such as running out of sockets, tends to last.
constexpr float AcceptRetrySeconds = 1;

void RequireTcp(NetworkProtocol nProtocol) {
    if (nProtocol != NetworkProtocol::TCP)
        throw ArgumentError("The protocol {0} is out of range: only TCP is supported.", static_cast<int>(nProtocol));
}

} // namespace

void NetworkClient::Initialize(NetworkProtocol nProtocol, Ptr<IMessageDispatcher> rMessageDispatcher) {
    MessageDispatcher = std::move(rMessageDispatcher);
    RequireTcp(nProtocol);
    Use(std::make_shared<TService>());
}

void NetworkClient::Initialize(NetworkProtocol nProtocol, const IPEndPoint& rEndPoint) {
    try {
        RequireTcp(nProtocol);
        Use(std::make_shared<TService>(rEndPoint));
    } catch (...) {
        std::throw_with_nested(IoError(rEndPoint.ToString()));
    }
    AcceptLoop();
}

Ptr<NetworkSession> NetworkClient::Create(const IPEndPoint& rEndPoint) {
    Ptr<NetworkSession> session;
    Guarded([&] { session = Open(Deref(mService).ConnectChannel(rEndPoint)); });
    return session;
}

Task<Ptr<NetworkSession>> NetworkClient::Accept() {
    const Ptr<AChannel> channel = co_await Deref(mService).AcceptChannel();
    co_return Open(channel);
}

void NetworkClient::Remove(std::int64_t nId) {
    if (const Ptr<NetworkSession> session = Get(nId)) {
        // Taken out before Dispose, which calls Remove again with the same id and must not find
        // the session.
        mSessions.Remove(nId);
        session->Dispose();
    }
}

void NetworkClient::Dispose() {
    if (std::exchange(mIsDisposed, true))
        return;
    const Ptr<AService> service = mService;
    // The keys are copied because Remove changes the dictionary during the loop.
    for (const std::int64_t id : std::vector(mSessions.Keys()))
        Remove(id);
    if (service)
        service->Dispose();
}

void NetworkClient::Use(Ptr<AService> rService) {
    mService = std::move(rService);
    mIsDisposed = false;
}

Ptr<NetworkSession> NetworkClient::Open(const Ptr<AChannel>& rChannel) {
    auto session = std::make_shared<NetworkSession>(*this, rChannel);
    // The listener keeps the id, not the session: the session owns the channel, so a pointer back
    // would keep both alive.
    rChannel->ErrorCallback.AddListener([this, id = session->Id()](const Ptr<AChannel>&, int nError) {
        if (const Ptr<NetworkSession> failed = Get(id))
            failed->Error = nError;
        Remove(id);
    });
    // The session is added before the loop starts, because a failure raised there looks it up by
    // id.
    mSessions.Add(session->Id(), session);
    session->ReceiveLoop();
    return session;
}

Task<> NetworkClient::AcceptLoop() {
    // The service is captured, so after another Initialize the old loop sees a different one and
    // stops, though mIsDisposed is false again.
    const auto isServing = [this, service = mService] { return !mIsDisposed && mService == service; };
    while (isServing()) {
        try {
            co_await Accept();
            continue;
        } catch (...) {
            if (!isServing())
                co_return;
            LogUnhandled(std::current_exception());
        }
        co_await Wait::RealSeconds(AcceptRetrySeconds);
    }
}

} // namespace Orvane::Framework
