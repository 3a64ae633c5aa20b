#pragma once

#include "tests/support/ChildProcess.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>

namespace Orvane::Testing {

/// The real leaderboard program on a free loopback port, ended with this object.
class LeaderboardProcess {
public:
    static std::filesystem::path Program();

    /// The program's options, in the shell's words.
    struct Options {
        std::string Words;
    };

    /// Returns once the service listens. With a database file, it takes requests at any rate.
    explicit LeaderboardProcess(const std::filesystem::path& rDatabaseFile);
    explicit LeaderboardProcess(const Options& rOptions);

    std::string Url() const { return fmt::format("http://127.0.0.1:{0}/", mPort); }
    int Port() const { return mPort; }

private:
    ChildProcess mProcess;
    int mPort = 0;
};

} // namespace Orvane::Testing
