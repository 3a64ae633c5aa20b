#pragma once

#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"

namespace Game::Testing {

/// A patient player of the real rules and tables, who watches no videos and never leaves.
class Bot {
public:
    enum class Action { Travel, Merge, Open, Research, Buy, Wait };

    /// Does the one most pressing thing.
    Action Act();

    /// The cat in the shop that gives most for its price and for the seconds that buying and merging it take.
    const RofCatRow& BestBuy() const;
    int BestLevel() const;
    Map& Home() const;

private:
    bool Merge() const;
    bool Research();
    bool Buy();

    Player& mPlayer = Player::Instance();
};

} // namespace Game::Testing
