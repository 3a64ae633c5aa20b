/*
 * Handles the tabs that switch between the maps of the displayed planet, and the marks on them. A
 * tab change sets mCurMapID, asks StageRoot for the map and refreshes the tab state from the
 * callback, while the marks for locked and full maps are polled from OnUpdate. Tab indexes count
 * from 0 and map IDs from 1, so the code converts between them in several places.
 */
#include "game/flow/sdk/GameSDK.h"
#include "game/flow/tables/RofManager.h"
#include "game/screens/main/MainPanelController.h"
#include "game/world/Player.h"
#include "game/world/stage/StageRoot.h"

namespace Game {
namespace {

/// The first visit to these tabs asks for a rating, and offers to share the game.
constexpr int RatingTab = 1;
constexpr int SharingTab = 2;

Planet* DisplayedPlanet() {
    Player& player = Player::Instance();
    return player.StageMgr.GetPlanetByID(player.CurrentDisplayPlanetID);
}

void ClearAll(const MainPanelViewModel::TabFlags& rFlags) {
    for (Notifying<bool>* flag : rFlags)
        *flag = false;
}

void GreetFirstVisit(int nTabIndex) {
    PlayerData& data = Player::Instance().Data();
    // The index is tested first, so other tabs leave the flag alone. The exchange sets the flag
    // and returns its old value, so the offer is made once, however the player answers it.
    if (nTabIndex == SharingTab && !std::exchange(data.IsShowSocialShare, true)) {
        data.SetDirty();
        GameSDK::Instance().Share();
    } else if (nTabIndex == RatingTab && !std::exchange(data.IsShowScorePage, true)) {
        data.SetDirty();
        GameSDK::Instance().OpenAppScorePage();
    }
}

} // namespace

void MainPanelController::OnSceneTabChanged(const EventArg& rEventArg) {
    if (mInitialize)
        SceneIndexToShow(rEventArg.Get<int>(0));
}

void MainPanelController::SceneIndexToShow(int nIndex) {
    // Set before the map is requested, because RefreshTabState reads it through
    // ShowNextPlanetCondition to tell whether this is the last map.
    mCurMapID = nIndex + 1;
    // The callback holds a share of the controller, which keeps it alive until the map is ready.
    StageRoot::Instance().UpdateMap(Player::Instance().CurrentDisplayPlanetID, mCurMapID,
                                    [self = Share(this)] { self->RefreshTabState(); });
    // Visiting a tab takes its "new" mark away; an index without a tab is skipped.
    if (const auto marks = MainPanel->NewMarks(); ArrayExpand::IsValid(marks, nIndex))
        *marks[nIndex] = false;
    GreetFirstVisit(nIndex);
}

void MainPanelController::RefreshTabState() const {
    ShowNextPlanetCondition();
    const Planet* planet = DisplayedPlanet();
    if (!planet)
        return;
    const int firstMap = RofMapRow::MakeID(planet->PlanetID, planet->Maps.at(0).MapID);
    MainPanel->Scene1Name = Deref(RofManager::Instance().RofMapTable().GetDataByID(firstMap)).Name();
}

void MainPanelController::ShowLockedMaps() const {
    const Planet* planet = DisplayedPlanet();
    if (!planet)
        return;
    const int firstLocked = ArrayExpand::FindIndex(planet->Maps, [](const Map& rMap) { return !rMap.IsUnlock; });
    // On these returns the marks keep the values they had.
    if (planet->Maps.empty() || firstLocked == 0 || firstLocked >= MainPanelViewModel::TabCount)
        return;
    // Counting starts at 1 because the first tab has no mark: with firstLocked 2, the second mark,
    // on the third tab, is lit and the other three are cleared.
    for (int tab = 1; Notifying<bool> * mark : MainPanel->LockedMarks())
        *mark = tab++ == firstLocked;
}

void MainPanelController::ShowFullMaps() const {
    Player& player = Player::Instance();
    for (int mapID = 1; Notifying<bool> * mark : MainPanel->FullMarks())
        *mark = player.StageMgr.CheckCurrentMapCatIsFull(player.CurrentDisplayPlanetID, mapID++);
}

void MainPanelController::ShowWhetherCurrentPlanet() const {
    const Player& player = Player::Instance();
    MainPanel->IsCurrentPlanet = player.StageMgr.CurPlanetID() == player.CurrentDisplayPlanetID;
}

void MainPanelController::OnEventStageDisplayPlaent(const EventArg& rEventArg) {
    ShowWhetherCurrentPlanet();
    // The event carries a map ID, so map 3 becomes index 2.
    MainPanel->CurrentMapIndex = rEventArg.Get<int>(1) - 1;
    ClearAll(MainPanel->NewMarks());
    RefreshTabState();
}

void MainPanelController::OnEventStageMapUnlock(const EventArg&) {
    if (DisplayedPlanet())
        ClearAll(MainPanel->ActiveFlags());
}

} // namespace Game
