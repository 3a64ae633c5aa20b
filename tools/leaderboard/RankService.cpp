#include "tools/leaderboard/RankService.h"

#include "core/json/JsonParser.h"
#include "tools/leaderboard/RankRequest.h"

namespace Game::Leaderboard {

RankService::RankService(std::unique_ptr<RankStore> rStore, Troubles* rTroubles)
    : mStore(std::move(rStore)), mTroubles(rTroubles ? rTroubles : &mOwnTroubles) {}

RankService::Reply RankService::Answer(std::string_view rBody) {
    if (rBody.size() > LargestRequest)
        return {Status::TooLarge, "The request is too large."};
    try {
        const Net::UpdateRankResultParam board = mStore->Update(ReadRankRequest(rBody));
        return {Status::Ok, Orvane::Core::JsonParser::ToJsonNode(board)->ToString()};
    } catch (const Orvane::FormatError& rError) {
        return {Status::BadRequest, rError.what()};
    } catch (const Orvane::IoError& rError) {
        mTroubles->Count(Troubles::Kind::BoardsFailed, rError.what());
        return OutOfReach();
    }
}

} // namespace Game::Leaderboard
