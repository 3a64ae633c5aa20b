#include "tools/leaderboard/RankServer.h"

#include "engine/base/Errors.h"
#include "tools/leaderboard/ClientRate.h"
#include "tools/leaderboard/ConnectionRoll.h"
#include "tools/leaderboard/HttpFraming.h"

#include <boost/asio.hpp>
#include <boost/beast/core/flat_buffer.hpp>

namespace Game::Leaderboard {
namespace {

namespace Asio = boost::asio;
using Tcp = Asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Kind = Troubles::Kind;

/// After its reply, a client is given this long to close its side, while what it still sends is read and dropped:
/// closing a connection with bytes unread resets it, and a client that has not read the whole reply yet, such as one
/// that sent a line more after its request, would lose the rest. A client refused before its request was read whole
/// has as long to take the reply.
constexpr auto Lingering = std::chrono::seconds(1);
/// A failure to accept, such as for want of files, lasts a while: trying again at once would only spin.
constexpr auto AcceptPause = std::chrono::milliseconds(100);
constexpr auto LogCheck = std::chrono::seconds(1);

const RankService::Reply NoRoom = {RankService::Status::Unavailable, "There are too many connections; try again."};
/// Made once: at a full cap every new connection pushes one out, so this is sent about as often as one is accepted.
const std::string NoRoomWire = WireOf(ResponseOf(NoRoom));

const std::string Continue = "HTTP/1.1 100 Continue\r\n\r\n";

bool IsLackOfResources(const ErrorCode& rError) {
    return rError == Asio::error::no_descriptors || rError == Asio::error::no_buffer_space ||
           rError == Asio::error::no_memory || rError.value() == ENFILE;
}

/// For a client that may not read it: the socket is not waited on, and it is closed right after.
void SayNoRoomAndClose(Tcp::socket& rSocket) {
    ErrorCode ignored;
    rSocket.non_blocking(true, ignored);
    rSocket.write_some(Asio::buffer(NoRoomWire), ignored);
    rSocket.close(ignored);
}

} // namespace

class Connection;

class RankServer::State {
public:
    State(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits, std::unique_ptr<StorePool> rStores,
          Troubles& rTroubles);

    void Serve();
    /// Takes no more connections; those already taken are answered within their deadlines.
    void Stop();

    Asio::io_context Io{1};
    Orvane::IPEndPoint Address;
    ServerLimits Limits;
    Troubles& Trouble;
    ConnectionRoll Roll;
    ClientRate Rate;
    std::unordered_map<ConnectionRoll::Id, Connection*> Connections;
    std::unique_ptr<StorePool> Stores;

private:
    void Listen();
    void Accept();
    void Admit(Tcp::socket rSocket);
    void CheckLog();

    Tcp::acceptor mAcceptor{Io};
    Asio::steady_timer mAcceptPause{Io};
    Asio::steady_timer mLogCheck{Io};
    Asio::signal_set mEndSignals{Io, SIGINT, SIGTERM};
};

/// One connection: its request, the boards' answer and the reply, each stage within its deadline.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(RankServer::State& rServer, Tcp::socket rSocket, std::string rAddress);

    void Start();
    /// Makes room for another connection at once.
    void PushOut();

private:
    enum class Stage { Reading, Answering, Writing, Lingering, Closed };

    void ReadHead();
    void ReadBody();
    void Answer();
    void Refuse(const ErrorCode& rError);
    /// Counts a refusal as it is sent, so that each is counted once.
    void Send(const RankService::Reply& rReply, bool isWhole);
    void Linger();
    void Close();
    void AwaitDeadline(Clock::time_point nWhen);
    void OnDeadline();

    RankServer::State& mServer;
    Tcp::socket mSocket;
    std::string mAddress;
    ConnectionRoll::Id mId;
    Stage mStage = Stage::Reading;
    boost::beast::flat_buffer mBuffer{LargestHead + RankService::LargestRequest};
    std::optional<RequestParser> mParser;
    Asio::steady_timer mDeadline;
    std::string mWire;
    char mDrain[4096] = {};
};

Connection::Connection(RankServer::State& rServer, Tcp::socket rSocket, std::string rAddress)
    : mServer(rServer), mSocket(std::move(rSocket)), mAddress(std::move(rAddress)), mId(mServer.Roll.Enter(mAddress)),
      mDeadline(mServer.Io) {
    mServer.Connections.emplace(mId, this);
}

void Connection::Start() {
    AwaitDeadline(Clock::now() + mServer.Limits.Deadline);
    Limit(mParser.emplace());
    ReadHead();
}

void Connection::PushOut() {
    SayNoRoomAndClose(mSocket);
    Close();
}

void Connection::ReadHead() {
    Http::async_read_header(mSocket, mBuffer, *mParser, [self = shared_from_this()](ErrorCode rError, std::size_t) {
        if (self->mStage != Stage::Reading)
            return;
        if (rError)
            return self->Refuse(rError);
        if (!AwaitsContinue(*self->mParser) || self->mParser->is_done())
            return self->ReadBody();
        Asio::async_write(self->mSocket, Asio::buffer(Continue), [self](ErrorCode rWriteError, std::size_t) {
            if (self->mStage != Stage::Reading)
                return;
            if (rWriteError)
                return self->Close();
            self->ReadBody();
        });
    });
}

void Connection::ReadBody() {
    Http::async_read(mSocket, mBuffer, *mParser, [self = shared_from_this()](ErrorCode rError, std::size_t) {
        if (self->mStage != Stage::Reading)
            return;
        if (rError)
            return self->Refuse(rError);
        self->Answer();
    });
}

void Connection::Answer() {
    mServer.Roll.Complete(mId);
    const HttpRequest& request = mParser->get();
    if (const std::optional<RankService::Reply> refusal = RefusalOf(request))
        return Send(*refusal, true);
    if (!mServer.Rate.Admit(mAddress))
        return Send(TooMany(), true);
    mStage = Stage::Answering;
    const Clock::time_point deadline = Clock::now() + mServer.Limits.StoreDeadline;
    AwaitDeadline(deadline);
    mServer.Stores->Submit(request.body(), deadline, [self = shared_from_this()](RankService::Reply rReply) {
        Asio::post(self->mServer.Io, [self, reply = std::move(rReply)] {
            if (self->mStage == Stage::Answering)
                self->Send(reply, true);
        });
    });
}

void Connection::Refuse(const ErrorCode& rError) {
    const std::optional<RankService::Reply> refusal = RefusalOf(rError);
    if (!refusal)
        return Close();
    Send(*refusal, false);
}

/// The reply to a request that has not been read whole must leave while the rest of it may still be arriving.
void Connection::Send(const RankService::Reply& rReply, bool isWhole) {
    if (rReply.Trouble)
        mServer.Trouble.Count(*rReply.Trouble, rReply.Detail);
    mStage = Stage::Writing;
    AwaitDeadline(Clock::now() + (isWhole ? std::chrono::milliseconds(mServer.Limits.Deadline)
                                          : std::chrono::duration_cast<std::chrono::milliseconds>(Lingering)));
    mWire = WireOf(ResponseOf(rReply));
    Asio::async_write(mSocket, Asio::buffer(mWire), [self = shared_from_this()](ErrorCode rError, std::size_t) {
        if (self->mStage != Stage::Writing)
            return;
        if (rError)
            return self->Close();
        ErrorCode ignored;
        self->mSocket.shutdown(Tcp::socket::shutdown_send, ignored);
        self->mStage = Stage::Lingering;
        self->AwaitDeadline(Clock::now() + Lingering);
        self->Linger();
    });
}

void Connection::Linger() {
    mSocket.async_read_some(Asio::buffer(mDrain), [self = shared_from_this()](ErrorCode rError, std::size_t) {
        if (self->mStage != Stage::Lingering)
            return;
        if (rError)
            return self->Close();
        self->Linger();
    });
}

void Connection::Close() {
    if (mStage == Stage::Closed)
        return;
    mStage = Stage::Closed;
    ErrorCode ignored;
    mSocket.shutdown(Tcp::socket::shutdown_both, ignored);
    mSocket.close(ignored);
    mDeadline.cancel();
    mServer.Roll.Leave(mId);
    mServer.Connections.erase(mId);
}

void Connection::AwaitDeadline(Clock::time_point nWhen) {
    mDeadline.expires_at(nWhen);
    mDeadline.async_wait([self = shared_from_this()](ErrorCode rError) {
        if (!rError)
            self->OnDeadline();
    });
}

void Connection::OnDeadline() {
    switch (mStage) {
    case Stage::Reading: {
        ErrorCode ignored;
        mSocket.cancel(ignored); // the read, so that the rest of the request can be drained after the reply
        return Send({RankService::Status::LateRequest, "The request took too long.", Kind::LateRequest}, false);
    }
    case Stage::Answering: return Send(RankService::OutOfReach(Kind::LateBoards), true);
    case Stage::Writing:
    case Stage::Lingering: return Close();
    case Stage::Closed: return;
    }
}

RankServer::State::State(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits, std::unique_ptr<StorePool> rStores,
                         Troubles& rTroubles)
    : Address(std::move(rAddress)), Limits(rLimits), Trouble(rTroubles),
      Roll(rLimits.MostConnections, rLimits.MostPerAddress), Rate(rLimits.RequestsPerSecond),
      Stores(std::move(rStores)) {
    Listen();
}

/// Of the address's own family, with quick restarts allowed: a second service on the same port is still refused.
void RankServer::State::Listen() {
    const Tcp::endpoint endpoint(Asio::ip::make_address(Address.Address), Address.Port);
    ErrorCode error;
    mAcceptor.open(endpoint.protocol(), error);
    if (!error)
        mAcceptor.set_option(Tcp::acceptor::reuse_address(true), error);
    if (!error)
        mAcceptor.bind(endpoint, error);
    if (!error)
        mAcceptor.listen(Asio::socket_base::max_listen_connections, error);
    if (error)
        throw Orvane::IoError("The leaderboard cannot listen on {0}: {1}", Address.ToString(), error.message());
    Address.Port = mAcceptor.local_endpoint().port();
}

/// Runs until it has been stopped and the last connection is closed.
void RankServer::State::Serve() {
    mEndSignals.async_wait([this](ErrorCode rError, int) {
        if (!rError)
            Stop();
    });
    Accept();
    CheckLog();
    Io.run();
}

void RankServer::State::Stop() {
    ErrorCode ignored;
    mAcceptor.close(ignored);
    mAcceptPause.cancel();
    mLogCheck.cancel();
}

void RankServer::State::Accept() {
    mAcceptor.async_accept([this](ErrorCode rError, Tcp::socket rSocket) {
        if (!mAcceptor.is_open())
            return;
        if (!rError)
            Admit(std::move(rSocket));
        else if (IsLackOfResources(rError)) {
            Trouble.Count(Kind::AcceptFailed, rError.message());
            mAcceptPause.expires_after(AcceptPause);
            mAcceptPause.async_wait([this](ErrorCode rPauseError) {
                if (!rPauseError)
                    Accept();
            });
            return;
        }
        Accept();
    });
}

void RankServer::State::Admit(Tcp::socket rSocket) {
    ErrorCode error;
    const Tcp::endpoint peer = rSocket.remote_endpoint(error);
    if (error)
        return;
    std::string address = peer.address().to_string();
    const ConnectionRoll::Room room = Roll.RoomFor(address);
    if (!room.IsFree) {
        Trouble.Count(Kind::NoRoom);
        return SayNoRoomAndClose(rSocket);
    }
    if (room.PushedOut != 0) {
        Trouble.Count(Kind::PushedOut);
        Connections.at(room.PushedOut)->PushOut();
    }
    std::make_shared<Connection>(*this, std::move(rSocket), std::move(address))->Start();
}

void RankServer::State::CheckLog() {
    Trouble.LogIfDue();
    mLogCheck.expires_after(LogCheck);
    mLogCheck.async_wait([this](ErrorCode rError) {
        if (!rError)
            CheckLog();
    });
}

RankServer::RankServer(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits, std::unique_ptr<StorePool> rStores,
                       Troubles& rTroubles)
    : mState(std::make_unique<State>(std::move(rAddress), rLimits, std::move(rStores), rTroubles)) {}

RankServer::~RankServer() = default;

const Orvane::IPEndPoint& RankServer::Address() const {
    return mState->Address;
}

void RankServer::Serve() {
    mState->Serve();
}

} // namespace Game::Leaderboard
