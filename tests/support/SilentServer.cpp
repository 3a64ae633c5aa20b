/*
 * Holds a listening socket and accepts only when a test asks for a count. Until then the system
 * completes connections in the backlog, so clients can connect without a thread here. Accepted and
 * StillOpen both take the waiting connections first; the former's count only grows, while the
 * latter closes and forgets those that the other side has left.
 */
#include "tests/support/SilentServer.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Orvane::Testing {
namespace {

constexpr int Backlog = 64;

/// Whether the other side has closed: what it sent is read and dropped.
bool HasClosed(int nSocket) {
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = recv(nSocket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count == 0)
            return true;
        // Nothing to read for now, or an interrupted call, leaves the connection counted as open;
        // other errors, such as a reset, count as closed.
        if (count < 0)
            return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
    }
}

} // namespace

SilentServer::SilentServer(std::string rReply)
    : mListener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), mReply(std::move(rReply)) {
    // Port 0 lets the system choose, and getsockname below writes the chosen port into this same
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    if (mListener < 0 || bind(mListener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(mListener, Backlog) != 0 || getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The silent server cannot listen.");
    mPort = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    for (const int connection : mOpen)
        close(connection);
    close(mListener);
}

std::string SilentServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(mPort) + "/";
}

int SilentServer::Accepted() {
    TakeNewConnections();
    return mAccepted;
}

int SilentServer::StillOpen() {
    TakeNewConnections();
    std::erase_if(mOpen, [](int nSocket) {
        if (!HasClosed(nSocket))
            return false;
        close(nSocket);
        return true;
    });
    return static_cast<int>(mOpen.size());
}

void SilentServer::TakeNewConnections() {
    // The listener does not block, so accept4 fails once nobody waits, which ends the loop. The
    // connections themselves are blocking sockets, hence MSG_DONTWAIT in HasClosed.
    for (int connection = 0; (connection = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++mAccepted) {
        mOpen.push_back(connection);
        if (!mReply.empty() && send(connection, mReply.data(), mReply.size(), MSG_NOSIGNAL) < 0)
            throw std::runtime_error("The silent server cannot answer.");
    }
}

} // namespace Orvane::Testing
