#pragma once

#include "tools/leaderboard/RankStore.h"
#include "tools/leaderboard/Troubles.h"

#include <memory>
#include <optional>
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
        /// Under which a refusal is counted, once it is sent, with the detail for the log.
        std::optional<Troubles::Kind> Trouble;
        std::string Detail;
    };

    /// What a request gets when the boards cannot answer it, also when they do not in time.
    static Reply OutOfReach(Troubles::Kind eWhy, std::string rDetail = {}) {
        return {Status::Unavailable, "The boards are out of reach.", eWhy, std::move(rDetail)};
    }

    /// The entries that the boards pass over as damaged are counted there, when it is given.
    explicit RankService(std::unique_ptr<RankStore> rStore, Troubles* rTroubles = nullptr);

    /// Not for two threads at once: each worker has a service, and a store, of its own. One that is refused has
    /// changed nothing, and one that is Unavailable has too, unless the boards made the change and lost their answer.
    Reply Answer(std::string_view rBody);

private:
    Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest);
    void CountPassedOver();

    std::unique_ptr<RankStore> mStore;
    Troubles* mTroubles;
    Troubles mOwnTroubles;
};

} // namespace Game::Leaderboard
