#pragma once

#include <string>
#include <vector>

namespace Orvane::Testing {

/// A server on a free loopback port that takes every connection, sends each the same bytes (none by default), reads
/// what comes and then says nothing more, nor closes. It works only when asked, so a test counts its connections
/// without any thread or clock of its own.
class SilentServer {
public:
    explicit SilentServer(std::string rReply = "");
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    /// "http://127.0.0.1:<port>/".
    std::string Url() const;

    /// How many connections it has taken so far.
    int Accepted();
    /// How many of them the other side has not closed.
    int StillOpen();

private:
    void TakeNewConnections();

    int mListener = -1;
    int mPort = 0;
    std::string mReply;
    int mAccepted = 0;
    std::vector<int> mOpen;
};

} // namespace Orvane::Testing
