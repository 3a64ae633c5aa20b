#include "tools/leaderboard/RankService.h"

#include "core/json/JsonParser.h"
#include "engine/base/Log.h"
#include "tools/leaderboard/RankRequest.h"

namespace Game::Leaderboard {

RankService::Reply RankService::Answer(std::string_view rBody) {
    if (rBody.size() > LargestRequest)
        return {Status::TooLarge, "The request is too large."};
    const std::scoped_lock lock(mTurn);
    try {
        const Net::UpdateRankResultParam board = mStore->Update(ReadRankRequest(rBody));
        return {Status::Ok, Orvane::Core::JsonParser::ToJsonNode(board)->ToString()};
    } catch (const Orvane::FormatError& rError) {
        return {Status::BadRequest, rError.what()};
    } catch (const Orvane::IoError& rError) {
        Orvane::Log::Error("{0}", rError.what());
        return {Status::Failed, "The boards are out of reach."};
    }
}

} // namespace Game::Leaderboard
