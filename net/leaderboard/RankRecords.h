#pragma once

#include "engine/reflect/Object.h"

#include <optional>
#include <string>
#include <vector>

/// What the game and the leaderboard service say to each other. The fields' names and order are those of the JSON.
namespace Game::Net {

/// One player on one board: the player's own entry in a request, or a line of a reply.
struct RoleRankParam {
    static void Describe(Orvane::TypeBuilder<RoleRankParam>& rType);

    std::string uId;
    double score = 0;
    std::string name;
    std::string icon;
    int rank = 0;
    int money = 0;
    int moneyUnit = 0;
};

struct UpdateRankParam {
    static constexpr const char* ScoreBoard = "Score";
    static constexpr const char* CatTypeBoard = "CatType";

    static void Describe(Orvane::TypeBuilder<UpdateRankParam>& rType);

    std::string rankName;
    RoleRankParam info;
};

struct UpdateRankCallMethod {
    static constexpr const char* Name = "UpdateRank";

    static void Describe(Orvane::TypeBuilder<UpdateRankCallMethod>& rType);

    std::string method = Name;
    UpdateRankParam param; ///< travels as "params"
};

struct UpdateRankResultParam {
    static void Describe(Orvane::TypeBuilder<UpdateRankResultParam>& rType);

    int selfRank = 0;                               ///< counted from 0
    std::optional<std::vector<RoleRankParam>> topN; ///< none when the reply has no such member

private:
    std::vector<RoleRankParam> TopN() const { return topN.value_or(std::vector<RoleRankParam>()); }
    void SetTopN(std::vector<RoleRankParam> rEntries) { topN = std::move(rEntries); }
};

} // namespace Game::Net
