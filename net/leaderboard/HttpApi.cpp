/*
 * Posts the player's entry to the leaderboard service and turns the reply into a record.
 * GetRankList stores the parameters in a request and starts a coroutine that waits for the HTTP
 * exchange, fills RankResult and then completes the request.
 */
#include "net/leaderboard/HttpApi.h"

#include "core/json/JsonClass.h"
#include "core/json/JsonParser.h"
#include "engine/base/Log.h"
#include "engine/platform/BuildSettings.h"

namespace Game::Net {

using namespace Orvane;
using namespace Orvane::Core;

HttpApi::HttpApi() : mHttpUri(fmt::format("http://{0}:{1}/", BuildSettings::LeaderboardHost, Port)) {}

Task<Ptr<HttpApi::NetRequest>> HttpApi::GetRankList(UpdateRankParam rRankParam) {
    const auto request = std::make_shared<NetRequest>();
    request->RankParam = std::move(rRankParam);
    return request->Start(GetRankListAsync(request));
}

Routine HttpApi::GetRankListAsync(Ptr<NetRequest> rRequest) {
    mHttpClient = NetworkClientHttp();
    mHttpClient.Initialize(TimeOutSeconds);
    const UpdateRankCallMethod call{.param = rRequest->RankParam};
    const Ptr<NetworkClientHttp::LoaderRequest> loader = mHttpClient.Post(mHttpUri, JsonParser::ToJsonNode(call));
    co_await loader->Finished();

    // The result goes in before SetResult completes the request. A failed exchange leaves the
    // loader's Result null, which becomes nullopt here, so a failure completes the request too.
    rRequest->RankResult = ToResult(loader->Result);
    rRequest->SetResult();
}

std::optional<UpdateRankResultParam> HttpApi::ToResult(const Ptr<JsonNode>& rReply) {
    // The cast gives null for a null reply and for JSON that is no object, such as [1].
    if (!std::dynamic_pointer_cast<JsonClass>(rReply))
        return std::nullopt;
    try {
        return rReply->ToObject<UpdateRankResultParam>();
    } catch (const Error& rError) {
        Log::Warning("The reply is not a leaderboard: {0}", rError.what());
        return std::nullopt;
    }
}

} // namespace Game::Net
