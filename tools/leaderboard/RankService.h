#pragma once

#include "tools/leaderboard/RankStore.h"

#include <memory>
#include <mutex>
#include <string_view>

namespace Game::Leaderboard {

/// Turns the body of a request into a reply; it knows nothing of sockets. The network types must be registered.
class RankService {
public:
    static constexpr std::size_t LargestRequest = 8 * 1024;

    enum class Status { Ok = 200, BadRequest = 400, TooLarge = 413, TooMany = 429, Failed = 500 };

    struct Reply {
        Status Code;
        std::string Body; ///< the board as JSON, or else the reason as plain text
    };

    explicit RankService(std::unique_ptr<RankStore> rStore) : mStore(std::move(rStore)) {}

    /// Any thread may call it; requests take turns. One that is refused has changed nothing, and one that Failed has
    /// too, unless the boards made the change and lost their answer.
    Reply Answer(std::string_view rBody);

private:
    std::mutex mTurn;
    std::unique_ptr<RankStore> mStore;
};

} // namespace Game::Leaderboard
