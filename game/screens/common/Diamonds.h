#pragma once

#include "game/screens/common/Popups.h"
#include "game/world/Player.h"

/// Prices in diamonds.
namespace Game::Diamonds {

inline bool CannotPay(int nPrice) {
    return Player::Instance().Data().Diamond < nPrice;
}

/// Takes the price, or else tells the player where more diamonds are to be had and gives false.
inline bool Pay(int nPrice) {
    if (CannotPay(nPrice)) {
        Popups::ShowDiamondShortage();
        return false;
    }
    PlayerData& data = Player::Instance().Data();
    data.Diamond -= nPrice;
    data.SetDirty();
    return true;
}

} // namespace Game::Diamonds
