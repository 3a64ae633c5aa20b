#pragma once

#include "tests/support/ChildProcess.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace Orvane::Testing {

/// The real leaderboard program on a free loopback port, ended with this object.
class LeaderboardProcess {
public:
    static std::filesystem::path Program();

    struct Options {
        /// The program's options, in the shell's words.
        std::string Words;
        /// A command that runs the program, such as one that changes its limits first, in the shell's words.
        std::string Before;
    };

    /// Returns once the service listens. With a database file, it takes requests at any rate.
    explicit LeaderboardProcess(const std::filesystem::path& rDatabaseFile);
    explicit LeaderboardProcess(const Options& rOptions);

    std::string Url() const { return fmt::format("http://127.0.0.1:{0}/", mPort); }
    int Port() const { return mPort; }
    int ProcessId() const { return mProcess.Id(); }

    /// Waits until what the program has written, its log included, holds the text after the given place; false when it
    /// has not within the time.
    bool AwaitOutput(std::string_view rText, std::chrono::milliseconds nLongest, std::size_t nAfter = 0);
    const std::string& Output() const { return mOutput; }
    /// Sends the signal and waits for the end, reading what the program writes meanwhile; gives the status as waitpid
    /// does.
    int Stop(int nSignal);

private:
    /// False at the end of the output, or when nothing more has come by then.
    bool ReadMore(std::chrono::steady_clock::time_point nEnd);

    ChildProcess mProcess;
    std::string mOutput;
    int mPort = 0;
};

} // namespace Orvane::Testing
