/*
 * Reads both sides of the trade anew on each call, so the price follows the parameter table and
 * the gold follows the player's highest cat at that moment.
 */
#include "game/screens/exchange/ExchangeRate.h"

#include "game/flow/tables/Parameter.h"
#include "game/screens/cattery/ShopRules.h"
#include "game/screens/common/Lookup.h"

namespace Game::ExchangeRate {

int Cost() {
    return ValueOf(Parameter::ExchangeDiamonds);
}

double Gold() {
    const int bestID = Player::Instance().StageMgr.GetCurHighLevelCatID();
    const int level = ShopRules::BestLevelOnSale(CatID::GetCatIndex(bestID));
    return ValueOf(Parameter::ExchangePriceMultiple) * Lookup::CatOf(CatID::GetPlanetID(bestID), level).Price;
}

} // namespace Game::ExchangeRate
