/*
 * Plays the game one action at a time through the same calls on the player and the current map.
 * Act tries the moves in a fixed order and stops at the first that succeeds, so Buy comes last and
 * Wait means that nothing else could be done. Merge, Research and Buy test and perform in one
 * call, so calling one just to ask would change the game. BestBuy only reads, and Buy acts on its
 * choice.
 */
#include "tests/game/balance/Bot.h"

#include "game/screens/cattery/ShopRules.h"
#include "game/screens/common/HighCatRank.h"
#include "game/screens/common/Lookup.h"
#include "game/world/CatID.h"

namespace Game::Testing {

Bot::Action Bot::Act() {
    if (mPlayer.CanMoveNextPlanet()) {
        mPlayer.DoUnlockNextPlanet();
        return Action::Travel;
    }
    if (Merge())
        return Action::Merge;
    if (Research())
        return Action::Research;
    if (Home().BoxNum > 0 && Home().OpenBox(false) != 0)
        return Action::Open;
    return Buy() ? Action::Buy : Action::Wait;
}

Map& Bot::Home() const {
    return Deref(mPlayer.StageMgr.GetCurPlanet()).CurMap();
}

int Bot::BestLevel() const {
    return Home().HasTopCat() ? CatID::kTopIndex : Lookup::BestCatLevel();
}

// Price plus the gold earned in two seconds, divided by 2 to the level, as each level takes two
// cats of the one below. With production 10, level 3 at 100 costs 120 / 8 = 15 and level 4 at 250
// costs 270 / 16 = 16.9, so level 3 wins. On a tie between the highest level and a lower one, the
// highest stays.
const RofCatRow& Bot::BestBuy() const {
    constexpr int SecondsPerCat = 2;
    constexpr int LevelsWorthALook = 4;
    const int highest = ShopRules::BestLevelOnSale(BestLevel());
    const auto row = [this](int nLevel) -> const RofCatRow& { return Lookup::CatOf(Home().PlanetID, nLevel); };
    const auto costPerKitten = [&](int nLevel) {
        return std::ldexp(Lookup::CurrentPrice(row(nLevel)) + SecondsPerCat * mPlayer.GetTotalProduction(), -nLevel);
    };
    int best = highest;
    for (int level = std::max(highest - LevelsWorthALook, 1); level < highest; ++level)
        if (costPerKitten(level) < costPerKitten(best))
            best = level;
    return row(best);
}

bool Bot::Merge() const {
    int newCatID = 0;
    int newCatIndex = 0;
    return std::ranges::any_of(Home().Cats, [&](const Cat& rCat) {
        return rCat.Num > 1 && Home().CompoundCat(rCat.ID, false, newCatID, newCatIndex);
    });
}

bool Bot::Research() {
    const RofManager& tables = RofManager::Instance();
    const int kinds = mPlayer.StageMgr.GetTotalCatsType();
    for (int position = 0; position < tables.RofTechTable().RowNum(); ++position) {
        const RofTechRow& row = *tables.RofTechTable().GetDataByRow(position);
        const Tech* owned = mPlayer.GetTechByID(row.ID);
        // The row of the present level holds the price of the next; a technology not owned yet
        // starts from level 0.
        const RofTechLevelRow& level = Deref(tables.FindTechLevel(row.ID, owned ? owned->Level : 0));
        const bool isListed = owned || HighCatRank(mPlayer.StageMgr.GetCurHighLevelCatID()) >= row.UnlockingCondition1;
        if (!isListed || kinds < level.UnlockCatNum || mPlayer.Data().Gold < level.Price)
            continue;
        mPlayer.AddTech(row.ID);
        if (mPlayer.TechLevelUp(row.ID))
            return true;
    }
    return false;
}

bool Bot::Buy() {
    const RofCatRow& cat = BestBuy();
    const double price = Lookup::CurrentPrice(cat);
    if (Home().IsCatNumFull() || mPlayer.Data().Gold < price)
        return false;
    // The price was read before the purchase count goes up, so the gold tested and the gold taken
    // are one amount.
    mPlayer.Data().Gold -= price;
    mPlayer.IncrementPurchaseCount(cat.ID);
    return Home().AddCat(cat.ID, 1);
}

} // namespace Game::Testing
