#pragma once

#include "tools/leaderboard/RankStore.h"
#include "tools/leaderboard/Troubles.h"

#include <memory>
#include <string_view>

namespace Game::Leaderboard {

/// Turns the body of a request into a reply; it knows nothing of sockets. The network types must be registered.
class RankService {
public:
    static constexpr std::size_t LargestRequest = 8 * 1024;

    enum class Status {
        Ok = 200,
        BadRequest = 400,
        NotFound = 404,
        LateRequest = 408,
        TooLarge = 413,
        TooMany = 429,
        LargeHead = 431,
        Unavailable = 503,
    };

    struct Reply {
        Status Code;
        std::string Body; ///< the board as JSON, or else the reason as plain text
    };

    /// What a request gets when the boards cannot answer it, also when they do not in time.
    static Reply OutOfReach() { return {Status::Unavailable, "The boards are out of reach."}; }

    /// The boards' failures are counted there, when it is given.
    explicit RankService(std::unique_ptr<RankStore> rStore, Troubles* rTroubles = nullptr);

    /// Not for two threads at once: each worker has a service, and a store, of its own. One that is refused has
    /// changed nothing, and one that is Unavailable has too, unless the boards made the change and lost their answer.
    Reply Answer(std::string_view rBody);

private:
    std::unique_ptr<RankStore> mStore;
    Troubles* mTroubles;
    Troubles mOwnTroubles;
};

} // namespace Game::Leaderboard
