/*
 * Lists the JSON members of the leaderboard records, so that requests and replies are converted
 * from one description per record.
 */
#include "net/leaderboard/RankRecords.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game::Net {

using Orvane::TypeBuilder;

void RoleRankParam::Describe(TypeBuilder<RoleRankParam>& rType) {
    rType.Field("uId", &RoleRankParam::uId)
        .Field("score", &RoleRankParam::score)
        .Field("name", &RoleRankParam::name)
        .Field("icon", &RoleRankParam::icon)
        .Field("rank", &RoleRankParam::rank)
        .Field("money", &RoleRankParam::money)
        .Field("moneyUnit", &RoleRankParam::moneyUnit);
}

void UpdateRankParam::Describe(TypeBuilder<UpdateRankParam>& rType) {
    rType.Field("rankName", &UpdateRankParam::rankName).Field("info", &UpdateRankParam::info);
}

// The member is still "param" here; WithWireNames makes it "params" when the request is sent.
void UpdateRankCallMethod::Describe(TypeBuilder<UpdateRankCallMethod>& rType) {
    rType.Field("method", &UpdateRankCallMethod::method).Field("param", &UpdateRankCallMethod::param);
}

// topN goes through accessors because its field is an optional. SetTopN fills it even from an
// empty list, so "topN":[] gives an empty vector, while a missing member leaves nullopt.
void UpdateRankResultParam::Describe(TypeBuilder<UpdateRankResultParam>& rType) {
    rType.Property("selfRank", &UpdateRankResultParam::selfRank)
        .Property("topN", &UpdateRankResultParam::TopN, &UpdateRankResultParam::SetTopN);
}

} // namespace Game::Net
