#pragma once

#include "core/TSingleton.h"
#include "core/async/AsyncRequest.h"
#include "net/leaderboard/NetworkClientHttp.h"
#include "net/leaderboard/RankRecords.h"

namespace Game::Net {

/// The game's side of the leaderboard service, whose host is a setting of the build.
class HttpApi : public Orvane::Core::TSingleton<HttpApi> {
public:
    static constexpr int Port = 7100;

    struct NetRequest : Orvane::Core::AsyncRequest<NetRequest> {
        UpdateRankParam RankParam;
        /// None when the service could not be reached, refused the request or answered with something else.
        std::optional<UpdateRankResultParam> RankResult;
    };

    /// A service that has not answered by then is given up, and its connection closed.
    static constexpr int TimeOutSeconds = 10;

    /// Reports the player's entry and fetches the board. It completes whatever the answer is, within the time-out.
    Orvane::Task<Orvane::Ptr<NetRequest>> GetRankList(UpdateRankParam rRankParam);

    /// None for a reply that is missing or is no leaderboard.
    static std::optional<UpdateRankResultParam> ToResult(const NetworkClientHttp::JsonPtr& rReply);

    const std::string& HttpUri() const { return mHttpUri; }
    /// For tests and the driver, which each talk to a service of their own.
    void SetHttpUri(std::string rUri) { mHttpUri = std::move(rUri); }

private:
    friend TSingleton;
    HttpApi();

    Orvane::Routine GetRankListAsync(Orvane::Ptr<NetRequest> rRequest);

    std::string mHttpUri;
    NetworkClientHttp mHttpClient;
};

} // namespace Game::Net
