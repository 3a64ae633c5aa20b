/*
 * Runs a panel with two boards, one tab for each. Opening the panel or clicking a tab builds the
 * player's own entry and sends it with the request; the reply is stored for its board and drawn if
 * its tab is still the chosen one. Drawing puts the first three entries on the podium and the
 * others in the list below, all through the shared view model.
 */
#include "game/screens/leaderboard/RankListPanelMessageBoxController.h"

#include "core/util/GoldLimit.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/screens/common/Avatar.h"
#include "game/screens/common/HighCatRank.h"
#include "game/world/Player.h"
#include "net/leaderboard/HttpApi.h"

namespace Game {
namespace {

using Net::RoleRankParam;
using Net::UpdateRankParam;

// The same numbers are compared with the tab event's argument, written to CurRankListIndex and
// kept in mChosenTab, so a change must suit all three.
constexpr int GoldTab = 0;
constexpr int CatTab = 1;

// Both boards get the same identity and differ only in the score. The player's data is read anew
// for each request, so a changed name or icon goes out with the next one.
RoleRankParam OwnEntry(double fScore) {
    const PlayerData& player = Player::Instance().Data();
    return {.uId = player.uId, .score = fScore, .name = player.Name, .icon = player.Icon};
}

/// A stranger's word must not choose which of the game's pictures is loaded.
std::string AvatarOf(const RoleRankParam& rEntry) {
    return Avatar::Exists(rEntry.icon) ? rEntry.icon : PlayerData::DefaultIcon;
}

/// The service counts from 0, and may send any number at all.
std::string PlaceText(std::int64_t nRank) {
    return std::to_string(nRank + 1);
}

} // namespace

void RankListPanelMessageBoxController::Describe(TypeBuilder<RankListPanelMessageBoxController>& rType) {
    using Self = RankListPanelMessageBoxController;
    rType.Field("RankListPanelMB", &Self::RankListPanelMB, GameBindingAttribute{"RankListPanelMB"})
        .Method("OnBtnTabChanged_Clicked", &Self::OnBtnTabChanged_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::OnCloseBtn_Clicked, Bindable);
}

Task<> RankListPanelMessageBoxController::OnInitialize() {
    co_await ViewController::OnInitialize();
    // Gives the panel an empty list to hold until the first reply replaces it.
    RankListPanelMB->RankListItemList = std::make_shared<ObservableList<RankListItem>>();
    RankListPanelMB->RankListName = Text::Get(Text::Leaderboard);
    RankListPanelMB->GoldRankListBtnText = Text::Get(Text::RankByGold);
    RankListPanelMB->PetSpeciesRankListBtnText = Text::Get(Text::RankByCats);
    RankListPanelMB->PlayerRankTitle = Text::Get(Text::YourRank);
    RankListPanelMB->CurRankListIndex = GoldTab;
    // The reply is not awaited here, so initialising does not wait for the service.
    RequestScoreRankInfo();
}

// Each click on a known tab asks the service again, even if a reply for that board is already
// stored. Any other index is ignored.
void RankListPanelMessageBoxController::OnBtnTabChanged_Clicked(const EventArg& rEventArg) {
    const int tab = rEventArg.Get<int>(0);
    if (tab == CatTab)
        RequestCatTypeRankInfo();
    else if (tab == GoldTab)
        RequestScoreRankInfo();
}

void RankListPanelMessageBoxController::RequestScoreRankInfo() {
    // The boards refuse what no player could read; a player with more still stands at the top, as the most there is.
    const double score = std::min(Player::Instance().Data().Gold, Orvane::Core::GoldLimit::Largest);
    Request(GoldTab, {UpdateRankParam::ScoreBoard, OwnEntry(score)});
}

void RankListPanelMessageBoxController::RequestCatTypeRankInfo() {
    const int rank = HighCatRank(Player::Instance().StageMgr.GetCurHighLevelCatID());
    // A negative rank is raised to 0 before it is sent: -1 becomes 0, while 4 stays 4.
    Request(CatTab, {UpdateRankParam::CatTypeBoard, OwnEntry(std::max(rank, 0))});
}

// The parameter is taken by value because the callers pass a temporary: the coroutine needs its
// own copy, which it still reads after the wait.
Task<> RankListPanelMessageBoxController::Request(int nTab, UpdateRankParam rParam) {
    // Must be set before the wait. If gold is asked for and then cats, mChosenTab is 1 when the
    // gold reply arrives, so that reply goes into mGoldRank but is not drawn over the cats.
    mChosenTab = nTab;
    const Ptr<Net::HttpApi::NetRequest> request = co_await Net::HttpApi::Instance().GetRankList(rParam);
    // On this path the stored reply and the panel's contents stay as they were.
    if (!request->RankResult)
        co_return Log::Error("The leaderboard service gave no board \"{0}\".", rParam.rankName);
    auto& latest = nTab == GoldTab ? mGoldRank : mCatTypeRank;
    latest = request->RankResult;
    if (nTab == mChosenTab)
        RefreshRankResult(nTab, *latest);
}

void RankListPanelMessageBoxController::RefreshRankResult(int nIndex,
                                                          const Net::UpdateRankResultParam& rRankResult) const {
    RankListPanelMB->PlayerCurRanking = PlaceText(rRankResult.selfRank);
    // Has to precede ShowRows, which copies this icon name into every row.
    RankListPanelMB->TypeIconPath = nIndex == GoldTab ? "gold-in-ranklist-icon" : "cat-in-ranklist-icon";
    if (!rRankResult.topN)
        return Log::Error("The leaderboard service gave no list of players.");
    ShowPodium(*rRankResult.topN);
    ShowRows(*rRankResult.topN);
}

void RankListPanelMessageBoxController::ShowPodium(const std::vector<RoleRankParam>& rEntries) const {
    // Each step holds references to the view model's own properties, so writing through a const
    // step still changes the panel.
    for (std::size_t rank = 0; const auto& step : RankListPanelMB->Podium()) {
        // Steps beyond the end of the list are cleared, not skipped. With two entries the third
        // step gets empty texts and IsTaken false, so nobody from the previous board is left
        // standing there.
        const RoleRankParam* entry = rank < rEntries.size() ? &rEntries[rank] : nullptr;
        step.HeadIconPath = entry ? AvatarOf(*entry) : "";
        step.PlayerText = entry ? entry->name : "";
        step.QuantityText = entry ? LogicUtilTool::UnitConversion(entry->score) : "";
        step.IsTaken = entry != nullptr;
        ++rank;
    }
}

void RankListPanelMessageBoxController::ShowRows(const std::vector<RoleRankParam>& rEntries) const {
    // A new list takes the place of the old one, so rows of an earlier reply cannot mix with
    // these.
    RankListPanelMB->RankListItemList = std::make_shared<ObservableList<RankListItem>>();
    // The index starts at 3 because 0 to 2 stand on the podium. Five entries give two rows,
    // numbered "4" and "5" by PlaceText; three or fewer give none.
    for (int rank = RankListPanelMessageBoxViewModel::PodiumSize; rank < std::ssize(rEntries); ++rank) {
        const RoleRankParam& entry = rEntries[rank];
        const auto row = std::make_shared<RankListItem>();
        row->PlayerIcon = AvatarOf(entry);
        row->PlayerNameText = entry.name;
        row->RankingNumText = PlaceText(rank);
        row->QuantityText = LogicUtilTool::UnitConversion(entry.score);
        row->TypeIconInList = RankListPanelMB->TypeIconPath;
        RankListPanelMB->RankListItemList->Add(row);
    }
    RankListPanelMB->RankListItemList->Refresh();
}

} // namespace Game
