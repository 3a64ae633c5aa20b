#pragma once

#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"

/// What several screens read from the tables and the world.
namespace Game::Lookup {

/// Null when there is no such row.
inline const RofCatRow* CatRow(int nCatID) {
    return RofManager::Instance().RofCatTable().GetDataByID(nCatID);
}

/// These two throw NullError when there is no such row.
inline const RofCatRow& CatOf(int nPlanetID, int nLevel) {
    return Deref(CatRow(CatID::MakeID(nPlanetID, CatID::kHomeMapID, nLevel)));
}

inline const RofMapRow& HomeMapOf(int nPlanetID) {
    return Deref(RofManager::Instance().RofMapTable().GetDataByID(RofMapRow::MakeID(nPlanetID, CatID::kHomeMapID)));
}

/// The row of the planet after that one; null after the last.
inline const RofPlanetRow* PlanetAfter(int nPlanetID) {
    return RofManager::Instance().RofPlanetTable().GetDataByID(nPlanetID + 1);
}

/// The level of the best cat on the current map; 0 when it has none.
inline int BestCatLevel() {
    return CatID::GetCatIndex(Player::Instance().StageMgr.GetCurHighLevelCatID());
}

/// The level that the main panel counts towards the planet's last; unlike the best cat's rule, that last counts too.
inline int CountedCatLevel() {
    return Deref(Player::Instance().StageMgr.GetCurPlanet()).CurMap().BestLevel();
}

/// What the next cat of that kind costs in the shop.
inline double CurrentPrice(const RofCatRow& rCat) {
    return rCat.PriceByCount(Player::Instance().GetPurchaseCount(rCat.ID));
}

} // namespace Game::Lookup
