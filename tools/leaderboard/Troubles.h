#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>

namespace Game::Leaderboard {

/// Counts what the service refuses, each reply under one kind, how often the boards fail it and the entries they pass
/// over as damaged, and logs the counts at most once a minute, so
/// that neither a crowd nor a store that is out of reach floods the log. The first trouble after a quiet minute is
/// logged at once. Any thread may use it.
class Troubles {
public:
    using Clock = std::chrono::steady_clock;

    enum class Kind {
        PushedOut,    ///< a waiting connection made room for a new one at a cap
        NoRoom,       ///< at a cap where every connection was being answered
        LateRequest,  ///< 408
        TooLarge,     ///< 413
        LargeHead,    ///< 431
        Malformed,    ///< 400 from the HTTP parser
        NoUpdate,     ///< 400 or 404: a request that is no update of a board
        TooMany,      ///< 429
        LateBoards,   ///< 503: the boards did not answer in time
        BoardsFailed, ///< 503: the boards were out of reach
        AcceptFailed, ///< the service could not take a connection, such as for want of files
        PassedOver,   ///< an entry of the boards that is no score the game can show, or has no name or icon
    };

    static constexpr std::size_t KindCount = static_cast<std::size_t>(Kind::PassedOver) + 1;

    explicit Troubles(Clock::duration nEvery = std::chrono::minutes(1), Clock::time_point nNow = Clock::now());

    /// The detail, such as why the boards failed, is logged with the count; the last one of each kind is kept.
    void Count(Kind eKind, std::string_view rDetail = {}, Clock::time_point nNow = Clock::now());
    /// Logs what has been counted since the last line, once the time has come. Call it now and then.
    void LogIfDue(Clock::time_point nNow = Clock::now());
    /// Logs what has been counted since the last line at once, as when the service ends.
    void LogNow(Clock::time_point nNow = Clock::now());

private:
    void Log(Clock::time_point nNow);

    std::mutex mTurn;
    Clock::duration mEvery;
    Clock::time_point mLastLine;
    bool mHasLogged = false;
    std::array<int, KindCount> mCounts = {};
    std::array<std::string, KindCount> mDetails;
};

} // namespace Game::Leaderboard
