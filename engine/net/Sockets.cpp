// The only source that includes Asio, which is slow to compile.

#include "engine/net/Sockets.h"

#include "engine/base/Runtime.h"
#include "engine/net/SocketError.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace Orvane {
namespace {

using asio::ip::tcp;

/// A peer that never pauses must not keep the frame from ending.
constexpr int MostStepsInAFrame = 256;

/// Made by the first socket and shared with each, since one may outlive the runtime.
struct Reactor {
    Ptr<asio::io_context> Context;
};

Ptr<asio::io_context> SharedContext() {
    Ptr<asio::io_context>& context = Runtime::Local<Reactor>().Context;
    if (!context)
        context = std::make_shared<asio::io_context>();
    return context;
}

// Used with Asio's error_code overloads, because its throwing ones would raise std::system_error
// instead of SocketError.
void Check(const std::error_code& rResult) {
    if (rResult)
        throw SocketError(rResult);
}

// Takes numeric addresses only: a host name such as "localhost" is not resolved and throws.
tcp::endpoint ToNative(const IPEndPoint& rEndPoint) {
    std::error_code result;
    const asio::ip::address address = asio::ip::make_address(rEndPoint.Address, result);
    Check(result);
    return {address, rEndPoint.Port};
}

IPEndPoint FromNative(const tcp::endpoint& rEndPoint) {
    return {rEndPoint.address().to_string(), rEndPoint.port()};
}

/// The task of an operation that reports only how it went. Asio is never lent a buffer: reads and writes wait until
/// the socket is ready and then do not block, so a coroutine that is dropped leaves nothing dangling.
template <class TStart>
Task<> TaskOf(const TStart& rStart) {
    const CompletionSource<> source;
    // Asio does not run the handler inside the call that starts the operation; it runs from
    // PollAll, after the task has been handed out.
    rStart([source](const std::error_code& rResult) {
        if (rResult)
            source.TrySetException(std::make_exception_ptr(SocketError(rResult)));
        else
            source.SetResult();
    });
    return source.GetTask();
}

// Completes when the socket can be read or written; no bytes have moved by then.
template <class TSocket>
Task<> Ready(TSocket& rSocket, tcp::socket::wait_type nFor) {
    return TaskOf([&](auto rHandler) { rSocket.async_wait(nFor, std::move(rHandler)); });
}

class AsioClient final : public TcpClient {
public:
    // Says that the socket is open, not that bytes have arrived or that the peer is still there.
    bool CanRead() const override { return mSocket.is_open(); }
    bool CanWrite() const override { return mSocket.is_open(); }

    Task<> ConnectAsync(IPEndPoint rPeer) override {
        const tcp::endpoint peer = ToNative(rPeer);
        // async_connect opens the socket itself, so a new client needs no step before this.
        const Task<> connected = TaskOf([&](auto rHandler) { mSocket.async_connect(peer, std::move(rHandler)); });
        co_await connected;
        StopBlocking();
    }

    /// False when nobody was waiting after all.
    bool TryAcceptFrom(tcp::acceptor& rAcceptor) {
        std::error_code result;
        // Readiness is only a hint: another waiting accept may have taken the connection first.
        // The acceptor does not block, so that shows as would_block.
        if (rAcceptor.accept(mSocket, result) == asio::error::would_block)
            return false;
        Check(result);
        StopBlocking();
        return true;
    }

    // The destination must stay valid until the task is done. The count may be smaller than the
    // span, since one successful read ends the loop.
    Task<int> ReadAsync(std::span<std::uint8_t> rDestination) override {
        std::error_code result;
        std::size_t count = 0;
        do {
            co_await Ready(mSocket, tcp::socket::wait_read);
            count = mSocket.read_some(asio::buffer(rDestination.data(), rDestination.size()), result);
        } while (result == asio::error::would_block);
        // The end of the stream is no failure: the count is 0 then, and the caller gets that 0.
        if (result != asio::error::eof)
            Check(result);
        co_return static_cast<int>(count);
    }

    // Tries first and waits only when the system's buffer is full. If 600 of 1000 bytes are taken,
    // the loop goes on with the last 400; a failed write takes 0 and leaves the view as it was.
    // The viewed bytes must outlive the task.
    Task<> WriteAsync(ByteView rBytes) override {
        while (!rBytes.empty()) {
            std::error_code result;
            rBytes = rBytes.subspan(mSocket.write_some(asio::buffer(rBytes.data(), rBytes.size()), result));
            if (result == asio::error::would_block)
                co_await Ready(mSocket, tcp::socket::wait_write);
            else
                Check(result);
        }
    }

    IPEndPoint RemoteEndPoint() const override {
        std::error_code result;
        const tcp::endpoint peer = mSocket.remote_endpoint(result);
        Check(result);
        return FromNative(peer);
    }

    // Waits in progress complete with a cancelled error, which SocketError names
    // "OperationAborted", when PollAll next runs their handlers.
    void Close() override {
        std::error_code ignored;
        mSocket.close(ignored);
    }

private:
    // ReadAsync and WriteAsync depend on this mode: without it a call could hold up the frame
    // instead of returning would_block.
    void StopBlocking() {
        std::error_code result;
        Check(mSocket.non_blocking(true, result));
    }

    // Declared before the socket, which refers to it: members are destroyed in reverse order, so
    // the socket goes first.
    Ptr<asio::io_context> mContext = SharedContext();
    tcp::socket mSocket{*mContext};
};

class AsioListener final : public TcpListener {
public:
    // Address reuse has to be set before bind to have an effect on it. If a step throws, the
    // acceptor member closes what was opened.
    explicit AsioListener(const tcp::endpoint& rAddress) {
        std::error_code result;
        Check(mAcceptor.open(rAddress.protocol(), result));
        Check(mAcceptor.set_option(tcp::acceptor::reuse_address(true), result));
        Check(mAcceptor.set_option(tcp::no_delay(true), result));
        Check(mAcceptor.non_blocking(true, result));
        Check(mAcceptor.bind(rAddress, result));
        Check(mAcceptor.listen(tcp::acceptor::max_listen_connections, result));
    }

    Task<Ptr<TcpClient>> AcceptAsync() override {
        // One client serves all rounds of the loop, since an accept that finds nobody leaves its
        // socket unopened.
        const auto client = std::make_shared<AsioClient>();
        do
            co_await Ready(mAcceptor, tcp::acceptor::wait_read);
        while (!client->TryAcceptFrom(mAcceptor));
        co_return client;
    }

    // After listening on port 0, this tells which port the system chose.
    IPEndPoint LocalEndPoint() const override {
        std::error_code result;
        const tcp::endpoint address = mAcceptor.local_endpoint(result);
        Check(result);
        return FromNative(address);
    }

    void Stop() override {
        std::error_code ignored;
        mAcceptor.close(ignored);
    }

private:
    Ptr<asio::io_context> mContext = SharedContext();
    tcp::acceptor mAcceptor{*mContext};
};

} // namespace

Ptr<TcpClient> Sockets::NewClient() {
    return std::make_shared<AsioClient>();
}

Ptr<TcpListener> Sockets::Listen(const IPEndPoint& rAddress) {
    return std::make_shared<AsioListener>(ToNative(rAddress));
}

void Sockets::PollAll() {
    asio::io_context* context = Runtime::Local<Reactor>().Context.get();
    if (!context)
        return;
    // A context that has run out of work counts as stopped, and poll_one would then run nothing,
    // even for operations started since.
    context->restart();
    // Runs one ready handler a step and ends early when none is ready. What remains after the last
    // step waits for the next frame.
    for (int step = 0; step < MostStepsInAFrame; ++step)
        if (context->poll_one() == 0)
            return;
}

} // namespace Orvane
