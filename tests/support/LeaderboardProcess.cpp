#include "tests/support/LeaderboardProcess.h"

#include "engine/base/Errors.h"
#include "engine/platform/Paths.h"

#include <poll.h>
#include <unistd.h>

namespace Orvane::Testing {
namespace {

/// The program reads its boards and listens within this, also on a busy machine.
constexpr std::chrono::seconds LongestStart{30};
constexpr std::string_view AddressStart = "http://127.0.0.1:";
/// It answers what it has taken within its deadlines, which a test keeps short.
constexpr std::chrono::seconds LongestStop{60};

} // namespace

std::filesystem::path LeaderboardProcess::Program() {
    return Paths::ProgramFolder() / "mossgrove-leaderboard";
}

// Such a service stands in for a whole population of players, who all reach it from this one address.
LeaderboardProcess::LeaderboardProcess(const std::filesystem::path& rDatabaseFile)
    : LeaderboardProcess(Options{fmt::format("--db '{0}' --rate 100000", rDatabaseFile.string()), ""}) {}

LeaderboardProcess::LeaderboardProcess(const Options& rOptions)
    : mProcess(fmt::format("{0} '{1}' --port 0 {2} 2>&1", rOptions.Before, Program().string(), rOptions.Words)) {
    const bool isListening =
        AwaitOutput(AddressStart, LongestStart) && AwaitOutput("/\n", LongestStart, mOutput.find(AddressStart));
    if (!isListening ||
        std::sscanf(mOutput.c_str() + mOutput.find(AddressStart) + AddressStart.size(), "%d", &mPort) != 1)
        throw IoError("The leaderboard service did not start: {0}", mOutput);
}

bool LeaderboardProcess::AwaitOutput(std::string_view rText, std::chrono::milliseconds nLongest, std::size_t nAfter) {
    const auto end = std::chrono::steady_clock::now() + nLongest;
    while (mOutput.find(rText, std::min(nAfter, mOutput.size())) == std::string::npos)
        if (!ReadMore(end))
            return false;
    return true;
}

int LeaderboardProcess::Stop(int nSignal) {
    mProcess.Signal(nSignal);
    // Its output ends when it does.
    const auto end = std::chrono::steady_clock::now() + LongestStop;
    while (ReadMore(end))
        ;
    return mProcess.End(0);
}

bool LeaderboardProcess::ReadMore(std::chrono::steady_clock::time_point nEnd) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nEnd - std::chrono::steady_clock::now());
    pollfd watched = {.fd = fileno(mProcess.Output()), .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0)
        return false;
    char buffer[4096];
    const ssize_t count = read(watched.fd, buffer, sizeof buffer);
    if (count <= 0)
        return false;
    mOutput.append(buffer, static_cast<std::size_t>(count));
    return true;
}

} // namespace Orvane::Testing
