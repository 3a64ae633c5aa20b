// What acts on the map for the player: technologies and super boxes.

#include "engine/base/Log.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"

#include <limits>

namespace Game {
namespace {

// Counted in level indices, down from the best cat on the current map.
constexpr int SuperBoxLevelsBelowBest = 6;

} // namespace

Tech* Player::GetTechByID(int nTechID) const {
    std::vector<Tech>& owned = Data().TechList;
    // The pointer leads into the vector itself, so a technology added later can leave it dangling.
    // Look it up again after ReceiveTechFromTechID.
    const auto found = std::ranges::find(owned, nTechID, &Tech::ID);
    return found == owned.end() ? nullptr : &*found;
}

bool Player::AddTech(int nTechID) {
    // Refuses a technology that is already owned as well as one that the table does not know.
    if (GetTechByID(nTechID) || !RofManager::Instance().RofTechTable().GetDataByID(nTechID))
        return false;
    ReceiveTechFromTechID(nTechID, 0);
    Data().SetDirty();
    return true;
}

bool Player::TechLevelUp(int nTechID) {
    const RofManager& tables = RofManager::Instance();
    PlayerData& data = Data();
    Tech* tech = GetTechByID(nTechID);
    const RofTechLevelRow* level = tech ? tables.FindTechLevel(nTechID, tech->Level) : nullptr;
    // The price stands in the row of the present level, but the next level must have a row too. At
    // the last level nothing is paid and nothing changes.
    if (!level || !tables.FindTechLevel(nTechID, tech->Level + 1) || data.Gold < level->Price)
        return false;
    data.Gold -= level->Price;
    ++tech->Level;
    data.SetDirty();
    return true;
}

void Player::ReceiveTechFromTechID(int nTechID, int nLevel) {
    // A technology that is already owned keeps its level, whatever nLevel says. The record is not
    // marked as changed here; AddTech does that itself.
    if (!GetTechByID(nTechID))
        Data().TechList.push_back({.ID = nTechID, .Level = nLevel});
}

void Player::RefreshMapAction() {
    // Runs at most once for each value of the clock, and stops altogether while the current planet
    // meets the condition for the next one.
    if (mLastRefreshCat >= NowTimeStamp || CanMoveNextPlanet())
        return;
    // The technologies work on the home map, even when another map of the planet is the current
    // one.
    Map& map = Deref(StageMgr.FindMap(StageMgr.CurPlanetID(), CatID::kHomeMapID));
    // Merging and opening go first, so that a new box is seen before it is opened.
    RunTechs(map, false);
    RunTechs(map, true);
    mLastRefreshCat = NowTimeStamp;
}

void Player::RunTechs(Map& rMap, bool bBoxTechs) {
    for (Tech& tech : Data().TechList) {
        const RofTechRow* row = RofManager::Instance().RofTechTable().GetDataByID(tech.ID);
        // TechAction comes last in the condition, so it runs only for technologies that belong to
        // this pass. Those without a row are passed over.
        if (row && (row->Kind() == ETechType::E_BOX) == bBoxTechs && rMap.TechAction(tech))
            Data().SetDirty();
    }
}

void Player::AddSuperBox(int nCount) {
    Planet* planet = StageMgr.GetCurPlanet();
    if (!planet)
        return Log::Error("添加高级箱子. 无法找到当前星球 {0}", StageMgr.CurPlanetID());
    if (!planet->GetMapByID(planet->CurMapID))
        return Log::Error("添加高级箱子. 无法找到当前地图 {0}", planet->CurMapID);

    // A best index of 10 gives boxes of index 4. From 7 downwards the result is held at 1, also
    // when the map has no cat at all.
    const int index = std::max(CatID::GetCatIndex(StageMgr.GetCurHighLevelCatID()) - SuperBoxLevelsBelowBest, 1);
    const int catID = CatID::MakeID(planet->PlanetID, planet->CurMapID, index);
    // Beyond the most that a record holds, a prize of boxes is lost rather than the next launch's record.
    const std::size_t most = PlayerData::MostSuperBoxes().value_or(std::numeric_limits<std::size_t>::max());
    // The inner minimum keeps the unsigned subtraction from wrapping: with a limit of 50 and 60
    // boxes held, the room is 0 and not a huge number.
    const std::size_t room = most - std::min(most, Data().SuperBox.size());
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge one.
    nCount = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(nCount, 0)), room));
    if (nCount == 0)
        return;
    std::fill_n(std::back_inserter(Data().SuperBox), nCount, catID);
    Data().SetDirty();
    // Sent once the boxes are in the record, with the count that was really added.
    EventManager::Instance().Distribute(GameEvent::STAGE_NEW_SUPER_BOX, catID, nCount);
}

bool Player::RemoveSuperBox(int nCatID) {
    PlayerData& data = Data();
    // Removes a single box; others with the same ID stay.
    const auto found = std::ranges::find(data.SuperBox, nCatID);
    if (found == data.SuperBox.end())
        return false;
    data.SuperBox.erase(found);
    data.SetDirty();
    return true;
}

} // namespace Game
