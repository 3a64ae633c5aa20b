/*
 * Opens a plain TCP connection from a chosen loopback address, moves bytes over it, and builds and
 * takes apart the HTTP texts that the tests need. Sending and receiving share one flag, set once
 * the connection is found to have ended, after which neither uses the socket. Post strings the
 * pieces together: connect, send one whole request, then read until the other end closes.
 */
#include "tests/tools/leaderboard/LoopbackClient.h"

#include "engine/base/Errors.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace Game::Leaderboard {
namespace {

sockaddr_in LoopbackAddress(const std::string& rAddress, int nPort) {
    sockaddr_in address = {
        .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(nPort)), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, rAddress.c_str(), &address.sin_addr);
    return address;
}

} // namespace

LoopbackClient::LoopbackClient(int nPort, const std::string& rFrom) : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 leaves the choice of the source port to the system, so only the address is fixed.
    const sockaddr_in from = LoopbackAddress(rFrom, 0);
    const sockaddr_in to = LoopbackAddress("127.0.0.1", nPort);
    if (bind(mSocket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(mSocket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        // The text is taken before close, which may change errno. The destructor does not run for
        // a constructor that throws, so the socket is closed here.
        const std::string reason = std::strerror(errno);
        close(mSocket);
        throw Orvane::IoError("Cannot connect from {0} to port {1}: {2}", rFrom, nPort, reason);
    }
}

LoopbackClient::~LoopbackClient() {
    close(mSocket);
}

void LoopbackClient::Send(std::string_view rBytes) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // process.
    if (!mIsClosed && send(mSocket, rBytes.data(), rBytes.size(), MSG_NOSIGNAL) < 0)
        mIsClosed = true;
}

void LoopbackClient::Finish() {
    shutdown(mSocket, SHUT_WR);
}

std::string LoopbackClient::Receive(std::chrono::milliseconds nLongest) {
    const auto end = std::chrono::steady_clock::now() + nLongest;
    std::string received;
    while (!mIsClosed) {
        // Rounding up makes the last 0.4 ms a wait of 1 ms instead of a busy loop of zero waits.
        // Past the end the value is held at 0, since poll takes a negative timeout as no limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd watched = {.fd = mSocket, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
            break;
        char buffer[4096];
        const ssize_t count = recv(mSocket, buffer, sizeof buffer, 0);
        if (count <= 0)
            mIsClosed = true;
        else
            received.append(buffer, static_cast<std::size_t>(count));
    }
    return received;
}

std::string PostOf(const std::string& rBody) {
    return fmt::format("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: content/text;encoding=utf-8\r\n"
                       "Content-Length: {0}\r\n\r\n{1}",
                       rBody.size(), rBody);
}

std::string Post(int nPort, const std::string& rBody, const std::string& rFrom, std::chrono::milliseconds nLongest) {
    LoopbackClient client(nPort, rFrom);
    client.Send(PostOf(rBody));
    std::string reply = client.Receive(nLongest);
    // Bytes that came over a connection still open at the time limit count as no reply.
    return client.IsClosed() ? reply : "";
}

int StatusOf(const std::string& rReply) {
    int status = 0;
    std::sscanf(rReply.c_str(), "HTTP/1.1 %d", &status);
    return status;
}

std::string BodyOf(const std::string& rReply) {
    const std::size_t end = rReply.find("\r\n\r\n");
    return end == std::string::npos ? "" : rReply.substr(end + 4);
}

} // namespace Game::Leaderboard
