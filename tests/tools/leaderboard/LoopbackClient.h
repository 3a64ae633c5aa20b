#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Game::Leaderboard {

/// A TCP connection to a local port from a loopback address of the test's choosing, with nothing of HTTP in between,
/// so that a test can send what a hostile client would.
class LoopbackClient {
public:
    /// Throws IoError when it cannot connect.
    explicit LoopbackClient(int nPort, const std::string& rFrom = "127.0.0.1");
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    /// Sends nothing once the other end has closed the connection.
    void Send(std::string_view rBytes);
    /// Sends no more: the other end reads the end of the stream.
    void Finish();
    /// All that arrives until the other end closes the connection, or until the time has passed.
    std::string Receive(std::chrono::milliseconds nLongest);
    bool IsClosed() const { return mIsClosed; }

private:
    int mSocket;
    bool mIsClosed = false;
};

/// A whole POST of that body to "/", as the game sends it.
std::string PostOf(const std::string& rBody);

/// As long as a machine with every core busy may take to answer.
constexpr std::chrono::seconds Patiently{30};

/// Posts the body and gives the reply, or nothing when the connection has not ended within the time given.
std::string Post(int nPort, const std::string& rBody, const std::string& rFrom = "127.0.0.1",
                 std::chrono::milliseconds nLongest = Patiently);

/// The status of a reply, 0 for none.
int StatusOf(const std::string& rReply);

/// What follows the head of a reply.
std::string BodyOf(const std::string& rReply);

} // namespace Game::Leaderboard
