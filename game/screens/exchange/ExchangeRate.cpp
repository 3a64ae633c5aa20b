#include "game/screens/exchange/ExchangeRate.h"

#include "game/flow/tables/Parameter.h"
#include "game/screens/common/Lookup.h"

namespace Game::ExchangeRate {

int Cost() {
    return ValueOf(Parameter::ExchangeDiamonds);
}

double Gold() {
    constexpr int LevelsBelowBest = 3;
    const int bestID = Player::Instance().StageMgr.GetCurHighLevelCatID();
    const int level = std::max(1, CatID::GetCatIndex(bestID) - LevelsBelowBest);
    return ValueOf(Parameter::ExchangePriceMultiple) * Lookup::CatOf(CatID::GetPlanetID(bestID), level).Price;
}

} // namespace Game::ExchangeRate
