/*
 * Collects the requests of many clients in one poll loop and hands each over once it is whole, so
 * that a slow sender does not hold up the others. A new client is entered in the tally, gets a
 * deadline and joins the list of readings. Each round reads what has arrived, then hands over,
 * drops or keeps each reading, and accepts new clients last. The list stays in the order of the
 * deadlines, so its first entry tells how long to wait.
 */
#include "tools/leaderboard/RequestFront.h"

#include "engine/base/Errors.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Game::Leaderboard {
namespace {

/// Accepting is bounded in each round, so that the requests already open are read in between.
constexpr int MostAcceptedAtOnce = 64;
constexpr std::size_t ReadSize = 16 * 1024;

// Reads errno, so nothing that may change it can come between the failed call and this one.
[[noreturn]] void FailToListen(const Orvane::IPEndPoint& rAddress) {
    throw Orvane::IoError("The leaderboard cannot listen on {0}: {1}", rAddress.ToString(), std::strerror(errno));
}

// The numeric flags keep getnameinfo from asking a name server, which would stall the loop for
// each new client.
Orvane::IPEndPoint EndPointOf(const sockaddr_storage& rAddress, socklen_t nLength) {
    char host[NI_MAXHOST] = "";
    char port[NI_MAXSERV] = "";
    getnameinfo(reinterpret_cast<const sockaddr*>(&rAddress), nLength, host, sizeof host, port, sizeof port,
                NI_NUMERICHOST | NI_NUMERICSERV);
    return {host, static_cast<std::uint16_t>(std::atoi(port))};
}

/// Of the address's own family, with quick restarts allowed: a second service on the same port is still refused.
int ListenOn(Orvane::IPEndPoint& rAddress) {
    // AI_NUMERICHOST takes only a literal address; a host name is refused rather than looked up.
    const addrinfo hints = {.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(rAddress.Address.c_str(), std::to_string(rAddress.Port).c_str(), &hints, &found) != 0)
        throw Orvane::IoError("The leaderboard cannot listen on {0}: no such address", rAddress.ToString());
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, &freeaddrinfo);
    // Non-blocking, so that AcceptWaiting can accept until no client is left instead of waiting
    // for the next.
    const int listener = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        // Saved because close may overwrite errno, from which the message is made.
        const int error = errno;
        if (listener >= 0)
            close(listener);
        errno = error;
        FailToListen(rAddress);
    }
    sockaddr_storage bound = {};
    socklen_t length = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    // Port 0 lets the system choose a port, so the one really bound is written back to the
    // caller's address.
    rAddress.Port = EndPointOf(bound, length).Port;
    return listener;
}

/// A reply that the client does not take holds its worker no longer than a request may take to arrive.
void LimitWriting(int nSocket, std::chrono::milliseconds nDeadline) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(nDeadline);
    const timeval time = {.tv_sec = seconds.count(),
                          .tv_usec =
                              std::chrono::duration_cast<std::chrono::microseconds>(nDeadline - seconds).count()};
    setsockopt(nSocket, SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
}

// Rounded up: with 0.4 ms left, rounding down would give 0, and the loop would spin until the
// deadline. A time already past gives 0, since poll takes a negative number as waiting without
// end.
int MillisecondsUntil(std::chrono::steady_clock::time_point nWhen) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nWhen - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

} // namespace

RequestFront::RequestFront(Orvane::IPEndPoint rAddress, const ServerLimits& rLimits)
    : mAddress(std::move(rAddress)), mLimits(rLimits),
      mTally(std::make_shared<ConnectionTally>(rLimits.MostConnections, rLimits.MostPerAddress)) {
    // Writes the bound port into mAddress.
    mListener = ListenOn(mAddress);
}

RequestFront::~RequestFront() {
    close(mListener);
}

// Runs until an exception ends it. The hand-over is called within the loop, so the other clients
// wait while it works.
void RequestFront::Run(const std::function<void(Arrival)>& rHandOver) {
    std::vector<Reading> readings; // in the order of their deadlines
    std::vector<pollfd> watched;
    for (;;) {
        // The listener is entry 0 and reading N is entry N + 1. The list is built afresh each
        // round, as the readings move up when others leave.
        watched.assign(1, {.fd = mListener, .events = POLLIN, .revents = 0});
        for (const Reading& reading : readings)
            watched.push_back({.fd = reading.Request.Client.Socket(), .events = POLLIN, .revents = 0});
        // Without readings there is no deadline to keep, and -1 waits until a client comes.
        const int wait = readings.empty() ? -1 : MillisecondsUntil(readings.front().Deadline);
        // A signal is no failure: revents are still 0, so the round only checks the deadlines.
        if (poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR)
            throw Orvane::IoError("The leaderboard cannot wait for its clients: {0}", std::strerror(errno));

        const Clock::time_point now = Clock::now();
        std::size_t kept = 0;
        for (std::size_t index = 0; index < readings.size(); ++index) {
            Reading& reading = readings[index];
            // Any event leads to a read, also an error or a hang-up, which poll reports unasked;
            // recv then tells what happened.
            const Progress progress = watched[index + 1].revents != 0 ? ReadMore(reading) : Progress::Waiting;
            // Comes before the deadline check, so a request completed in this round is handed over
            // even if its time has just run out.
            if (progress == Progress::Whole)
                rHandOver(std::move(reading.Request));
            else if (progress == Progress::Waiting && reading.Deadline > now) {
                // Kept readings close the gaps in their old order, which preserves that of the
                // deadlines. If the first of three leaves, the others move from 1 and 2 to 0 and
                // 1. The test avoids moving a reading onto itself.
                if (kept != index)
                    readings[kept] = std::move(reading);
                ++kept;
            }
        }
        readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(kept), readings.end());
        // Last, because readings added earlier would have no entry in watched.
        if (watched[0].revents != 0)
            AcceptWaiting(readings);
    }
}

RequestFront::Progress RequestFront::ReadMore(Reading& rReading) {
    std::string& bytes = rReading.Request.Bytes;
    const std::size_t start = bytes.size();
    // Makes room for one read and then cuts back to what came: with 10000 bytes held and 500
    // received, the size goes to 26384 and then to 10500.
    bytes.resize(std::min(start + ReadSize, LargestRead));
    const ssize_t count =
        recv(rReading.Request.Client.Socket(), bytes.data() + start, bytes.size() - start, MSG_DONTWAIT);
    bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return Progress::Waiting;
    // 0 means that the client has closed its side before the request was whole.
    if (count <= 0)
        return Progress::Gone;
    // At LargestRead the request is handed over as it is, complete or not, so its bytes grow no
    // further.
    return bytes.size() >= LargestRead || rReading.End.IsReached(bytes) ? Progress::Whole : Progress::Waiting;
}

void RequestFront::AcceptWaiting(std::vector<Reading>& rReadings) {
    for (int count = 0; count < MostAcceptedAtOnce; ++count) {
        sockaddr_storage peer = {};
        socklen_t length = sizeof peer;
        // SOCK_NONBLOCK is left out: the send time-out needs a blocking socket, and reads pass
        // MSG_DONTWAIT instead.
        const int socket = accept4(mListener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (socket < 0)
            return;
        Orvane::IPEndPoint address = EndPointOf(peer, length);
        // A client that the tally does not admit is closed at once, without a reply, and the next
        // one is tried.
        if (!mTally->Enter(address.Address)) {
            close(socket);
            continue;
        }
        LimitWriting(socket, mLimits.Deadline);
        // Each deadline is the current time plus the same span, so adding at the end keeps the
        // list in order. It is not extended as bytes arrive.
        rReadings.push_back({.Request = {.Client = Connection(socket, std::move(address), mTally), .Bytes = {}},
                             .Deadline = Clock::now() + mLimits.Deadline,
                             .End = {}});
    }
}

} // namespace Game::Leaderboard
