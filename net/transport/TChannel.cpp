#include "net/transport/TChannel.h"

#include "engine/base/Log.h"
#include "engine/net/SocketError.h"
#include "engine/task/Wait.h"
#include "net/transport/NetworkErrors.h"

namespace Orvane::Framework {
namespace {

constexpr const char* CannotSend = "TChannel已经被Dispose, 不能发送消息";
constexpr const char* CannotReceive = "TChannel已经被Dispose, 不能接收消息";

} // namespace

TChannel::TChannel(Ptr<TcpClient> rTcpClient, IPEndPoint rEndPoint, const Ptr<AService>& rService)
    : AChannel(rService, ChannelType::Connect, std::move(rEndPoint)), mTcpClient(std::move(rTcpClient)) {}

TChannel::TChannel(Ptr<TcpClient> rTcpClient, const Ptr<AService>& rService)
    : AChannel(rService, ChannelType::Accept, Deref(rTcpClient).RemoteEndPoint()), mTcpClient(std::move(rTcpClient)) {}

Task<> TChannel::ConnectAsync() {
    const Task<> connected = Deref(mTcpClient).ConnectAsync(RemoteAddress());
    // Even a failure that is known at once is reported later, when the caller has added its error callback.
    if (connected.IsDone())
        co_await Wait::NextFrame();
    try {
        co_await connected;
    } catch (...) {
        if (!IsDisposed())
            OnConnectFailure(std::current_exception());
        co_return;
    }
    StartLoops();
}

void TChannel::Send(ByteView rHeadBuffer, int nLength, ByteView rBodyBuffer) {
    if (IsDisposed())
        throw DisposedError(CannotSend);
    // Checked before the header is queued: without its body it would garble every later packet.
    if (nLength < 0 || nLength > std::ssize(rBodyBuffer))
        throw ArgumentError("A body of {0} bytes does not lie within a buffer of {1}.", nLength, rBodyBuffer.size());
    mSendBuffer.Write(rHeadBuffer, 0, static_cast<int>(rHeadBuffer.size()));
    mSendBuffer.Write(rBodyBuffer, 0, nLength);
    if (mIsConnected)
        SendLoop();
}

Task<Ptr<Packet>> TChannel::Recv() {
    if (IsDisposed())
        throw DisposedError(CannotReceive);
    Task<Ptr<Packet>> packet = mRecvTcs.emplace().GetTask();
    AnswerRecv();
    return packet;
}

void TChannel::Dispose() {
    if (IsDisposed())
        return;
    const Ptr<TChannel> self = Share(this); // The service may be the last owner.
    AChannel::Dispose();
    mTcpClient->Close();
    if (const std::optional<RecvRequest> request = std::exchange(mRecvTcs, std::nullopt))
        request->TrySetException(std::make_exception_ptr(DisposedError(CannotReceive)));
}

void TChannel::StartLoops() {
    if (std::exchange(mIsConnected, true))
        return;
    SendLoop();
    ReceiveLoop();
}

/// After a failure the flag stays set, so nothing more is written to a stream that has lost bytes.
Task<> TChannel::SendLoop() {
    if (std::exchange(mIsSending, true))
        co_return;
    try {
        while (mSendBuffer.Length() > 0) {
            if (!mTcpClient->CanWrite())
                throw IoError("The connection cannot be written.");
            co_await mSendBuffer.WriteToAsync(*mTcpClient);
        }
        mIsSending = false;
    } catch (...) {
        OnLoopFailure(std::current_exception());
    }
}

Task<> TChannel::ReceiveLoop() {
    try {
        while (mTcpClient->CanRead()) {
            if (mRecvBuffer.Length() >= MostUnread) {
                co_await Wait::NextFrame();
                continue;
            }
            const int count = co_await mRecvBuffer.ReadFromAsync(*mTcpClient);
            if (count == 0)
                co_return OnError(PeerClosed);
            AnswerRecv();
        }
    } catch (...) {
        OnLoopFailure(std::current_exception());
    }
}

/// The request is taken out before anyone hears of it: they may ask for the next packet, or dispose the channel.
void TChannel::AnswerRecv() {
    try {
        if (!mRecvTcs || !mParser.Parse())
            return;
    } catch (const FormatError&) {
        const RecvRequest request = *std::exchange(mRecvTcs, std::nullopt);
        OnError(NetworkErrorCode::ERR_PacketParserError);
        request.TrySetException(std::current_exception());
        return;
    }
    std::exchange(mRecvTcs, std::nullopt)->SetResult(mParser.GetPacket());
}

void TChannel::OnConnectFailure(const std::exception_ptr& rFailure) {
    try {
        std::rethrow_exception(rFailure);
    } catch (const SocketError& rError) {
        Log::Error("connect error: {0}", rError.Name);
        OnError(rError.Number);
    } catch (...) {
        Log::Error("connect error: {0} {1}", RemoteAddress().ToString(), MessageOf(rFailure));
        OnError(OtherFailure);
    }
}

/// Connections break all the time; only other failures are worth a line in the log.
void TChannel::OnLoopFailure(const std::exception_ptr& rFailure) {
    try {
        std::rethrow_exception(rFailure);
    } catch (const IoError&) {
    } catch (...) {
        LogUnhandled(rFailure);
    }
    OnError(OtherFailure);
}

} // namespace Orvane::Framework
