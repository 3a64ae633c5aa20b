#include "net/NetTypes.h"

#include "engine/reflect/TypeModule.h"
#include "framework/FrameworkTypes.h"
#include "net/leaderboard/RankRecords.h"

namespace Game::Net {
namespace {

using Orvane::TypeModule;

void RegisterLeaderboard(TypeModule& rModule) {
    rModule.Add<RoleRankParam>("RoleRankParam")
        .Add<UpdateRankParam>("UpdateRankParam")
        .Add<UpdateRankCallMethod>("UpdateRankCallMethod")
        .Add<UpdateRankResultParam>("UpdateRankResultParam");
}

} // namespace

void RegisterNetTypes() {
    Orvane::Framework::RegisterFrameworkTypes();
    TypeModule module("Game", "Game.Net");
    RegisterLeaderboard(module);
}

} // namespace Game::Net
