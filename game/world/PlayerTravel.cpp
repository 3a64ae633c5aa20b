// Moving on to the next planet, and looking back at the earlier ones.

#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"

namespace Game {
namespace {

constexpr int PlanetsCurrentMap = 0;

} // namespace

bool Player::MeetsCondition(int nHoldingPlanetID, int nAskingPlanetID) {
    const RofPlanetRow* row = RofManager::Instance().RofPlanetTable().GetDataByID(nAskingPlanetID);
    if (!row)
        return false;
    const RofPlanetRow::Condition condition = row->ParseUnLockCondition();
    return StageMgr.GetCatNumByID(nHoldingPlanetID, condition.CatID) >= condition.Count;
}

bool Player::CanMoveNextPlanet() {
    return MeetsCondition(StageMgr.CurPlanetID(), StageMgr.CurPlanetID() + 1);
}

bool Player::CheckPlanetIsCompleted(int nPlanetID) {
    return MeetsCondition(nPlanetID, nPlanetID);
}

void Player::DoUnlockNextPlanet() {
    if (!StageMgr.DoUnlockNextPlanet())
        return;
    Data().SuperBox.clear();
    Data().SetDirty();
    // Were the player written first, a crash would leave them on a planet that stays locked and never produces.
    SaveAll();
}

void Player::ChangeDisplayPlanet(int nPlanetID) {
    CurrentDisplayPlanetID = nPlanetID;
    if (!UpdateStageMap)
        return;
    UpdateStageMap(nPlanetID, CatID::kHomeMapID, [this] {
        EventManager::Instance().Distribute(GameEvent::STAGE_DISPLAY_PLANET, CurrentDisplayPlanetID, CatID::kHomeMapID);
    });
}

void Player::ResetDisplayPlanet() {
    CurrentDisplayPlanetID = StageMgr.CurPlanetID();
    if (!UpdateStageMap)
        return;
    UpdateStageMap(CurrentDisplayPlanetID, PlanetsCurrentMap, [this] {
        EventManager::Instance().Distribute(GameEvent::STAGE_DISPLAY_PLANET, CurrentDisplayPlanetID,
                                            StageMgr.GetPlanetCurrentMapID(CurrentDisplayPlanetID));
    });
}

} // namespace Game
