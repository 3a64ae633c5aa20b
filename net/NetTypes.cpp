/*
 * Adds the leaderboard records and the network messages to one reflection module, each under a
 * string, with INetMessage as a second type for the messages. RegisterNetTypes is the entry point
 * and brings in the framework's types before its own. The strings are typed by hand, so renaming a
 * struct leaves its string as it was until that is changed here too.
 */
#include "net/NetTypes.h"

#include "engine/reflect/TypeModule.h"
#include "framework/FrameworkTypes.h"
#include "net/leaderboard/RankRecords.h"
#include "net/messages/CommonMessages.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/TestMessages.h"

namespace Game::Net {
namespace {

using Orvane::TypeModule;
using Orvane::Framework::INetMessage;

void RegisterLeaderboard(TypeModule& rModule) {
    rModule.Add<RoleRankParam>("RoleRankParam")
        .Add<UpdateRankParam>("UpdateRankParam")
        .Add<UpdateRankCallMethod>("UpdateRankCallMethod")
        .Add<UpdateRankResultParam>("UpdateRankResultParam");
}

// The CommonMessage template is not added itself. Each struct made from it has its own entry, so a
// new value type needs a line here as well as its struct.
void RegisterCommonMessages(TypeModule& rModule) {
    rModule.Add<CommonBool, INetMessage>("CommonBool")
        .Add<CommonN8, INetMessage>("CommonN8")
        .Add<CommonN16, INetMessage>("CommonN16")
        .Add<CommonN32, INetMessage>("CommonN32")
        .Add<CommonN64, INetMessage>("CommonN64")
        .Add<CommonU8, INetMessage>("CommonU8")
        .Add<CommonU16, INetMessage>("CommonU16")
        .Add<CommonU32, INetMessage>("CommonU32")
        .Add<CommonU64, INetMessage>("CommonU64")
        .Add<CommonF32, INetMessage>("CommonF32")
        .Add<CommonF64, INetMessage>("CommonF64")
        .Add<CommonStr, INetMessage>("CommonStr");
}

// Messages held by others are listed first: OnlinePlayerInfo before AllOnlinePlayerInfo, T1 and T2
// before Test.
void RegisterMessages(TypeModule& rModule) {
    rModule.Add<Login, INetMessage>("Login")
        .Add<LoginResp, INetMessage>("LoginResp")
        .Add<ChangeName, INetMessage>("ChangeName")
        .Add<SyncLevel, INetMessage>("SyncLevel")
        .Add<SyncXiuLianInfo, INetMessage>("SyncXiuLianInfo")
        .Add<HierarchyUp, INetMessage>("HierarchyUp")
        .Add<SelectFaction, INetMessage>("SelectFaction")
        .Add<FightInfo, INetMessage>("FightInfo")
        .Add<OnlinePlayerInfo, INetMessage>("OnlinePlayerInfo")
        .Add<AllOnlinePlayerInfo, INetMessage>("AllOnlinePlayerInfo")
        .Add<T1, INetMessage>("T1")
        .Add<T2, INetMessage>("T2")
        .Add<Test, INetMessage>("Test");
}

} // namespace

void RegisterNetTypes() {
    // The messages below name INetMessage, which belongs to the framework's layer, so that layer
    // goes first.
    Orvane::Framework::RegisterFrameworkTypes();
    TypeModule module("Game", "Game.Net");
    RegisterLeaderboard(module);
    RegisterCommonMessages(module);
    RegisterMessages(module);
}

} // namespace Game::Net
