/*
 * Turns a channel's packets into dispatcher calls, and outgoing bodies into packets with a header.
 * ReceiveLoop asks for one packet at a time and hands it on before asking again, because the
 * channel reuses the packet. Dispose answers the registered callbacks, closes the channel and
 * leaves the client.
 */
#include "net/transport/NetworkSession.h"

#include "engine/task/Wait.h"
#include "net/transport/NetworkClient.h"
#include "net/transport/NetworkErrors.h"
#include "net/transport/NetworkMessageEncode.h"

namespace Orvane::Framework {
namespace {

constexpr std::uint8_t NotCompressed = 0;

struct SessionIds {
    std::int64_t Next = NetworkSession::FirstId;
};

} // namespace

NetworkSession::NetworkSession(NetworkClient& rParent, Ptr<AChannel> rChannel)
    : mId(Runtime::Local<SessionIds>().Next++), mParent(rParent), mChannel(std::move(rChannel)) {}

Task<> NetworkSession::ReceiveLoop() {
    while (!mIsDisposed) {
        try {
            const Ptr<Packet> packet = co_await mChannel->Recv();
            Dispatch(*packet);
            continue;
        } catch (const DisposedError&) {
            co_return Dispose(); // Whoever closed the channel, nothing more will come.
        } catch (...) {
            LogUnhandled(std::current_exception());
        }
        co_await Wait::NextFrame(); // A failure that lasts must not hold up the frame.
    }
}

void NetworkSession::Dispatch(const Packet& rPacket) {
    // The dispatcher is held by a copy during the call, so a handler may replace the client's
    // MessageDispatcher.
    if (!mIsDisposed)
        Guarded([&] { Deref(Ptr<IMessageDispatcher>(mParent.MessageDispatcher)).Dispatch(Share(this), rPacket); });
}

void NetworkSession::Send(int nOpcode, int nLength, ByteView rBytes) {
    if (mIsDisposed)
        throw DisposedError("session已经被Dispose了");
    std::array<std::uint8_t, Packet::MinSize> head;
    int offset = 0;
    NetworkMessageEncode::SerializeN32(nOpcode, head, offset);
    // The length leaves out the header: a body of 300 bytes is written as 300, though 309 go out.
    NetworkMessageEncode::SerializeN32(nLength, head, offset);
    NetworkMessageEncode::SerializeU8(NotCompressed, head, offset);
    mChannel->Send(head, nLength, rBytes);
}

void NetworkSession::SetRequestCallback(int nRequestId, RequestCallback rCallback) {
    mRequestCallback.Set(nRequestId, std::move(rCallback));
}

void NetworkSession::Dispose() {
    if (std::exchange(mIsDisposed, true))
        return;
    const Ptr<NetworkSession> self = Share(this); // The client may be the last owner.
    ResponseMessage response;
    response.Error = Error;
    // The table is emptied first, so a callback that registers another does not change what is
    // being looped over.
    for (const auto& request : std::exchange(mRequestCallback, {}))
        Guarded([&] { request.Value(response); });
    Error = NetworkErrorCode::ERR_Success;
    // This fails a pending Recv with DisposedError, which ends ReceiveLoop; its own call to
    // Dispose then returns at once.
    mChannel->Dispose();
    mParent.Remove(mId);
}

} // namespace Orvane::Framework
