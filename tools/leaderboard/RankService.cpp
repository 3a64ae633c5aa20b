/*
 * Answers one request body: reads it, has the store update the board and gives the result as JSON.
 * Exceptions on the way become refusals that carry the kind of trouble, which the caller counts;
 * passed-over entries are counted here instead.
 */
#include "tools/leaderboard/RankService.h"

#include "core/json/JsonParser.h"
#include "tools/leaderboard/RankRequest.h"

namespace Game::Leaderboard {

// Without rTroubles the service counts in its own, so mTroubles is never null.
RankService::RankService(std::unique_ptr<RankStore> rStore, Troubles* rTroubles)
    : mStore(std::move(rStore)), mTroubles(rTroubles ? rTroubles : &mOwnTroubles) {}

RankService::Reply RankService::Answer(std::string_view rBody) {
    if (rBody.size() > LargestRequest)
        return {Status::TooLarge, "The request is too large.", Troubles::Kind::TooLarge};
    try {
        const Net::UpdateRankParam request = ReadRankRequest(rBody);
        const Net::UpdateRankResultParam board = Update(request);
        return {Status::Ok, Orvane::Core::JsonParser::ToJsonNode(board)->ToString()};
    } catch (const Orvane::FormatError& rError) {
        return {Status::BadRequest, rError.what(), Troubles::Kind::NoUpdate, rError.what()};
    } catch (const std::exception& rError) {
        // Whatever else the boards throw: the service goes on for the other requests.
        return OutOfReach(Troubles::Kind::BoardsFailed, rError.what());
    }
}

Net::UpdateRankResultParam RankService::Update(const Net::UpdateRankParam& rRequest) {
    try {
        Net::UpdateRankResultParam board = mStore->Update(rRequest);
        CountPassedOver();
        return board;
    } catch (...) {
        // Counted on failure too, before the exception goes on to Answer.
        CountPassedOver();
        throw;
    }
}

void RankService::CountPassedOver() {
    // The number is taken once, then counted down: 3 gives three calls of Count, 0 none.
    for (int count = mStore->TakePassedOver(); count > 0; --count)
        mTroubles->Count(Troubles::Kind::PassedOver);
}

} // namespace Game::Leaderboard
