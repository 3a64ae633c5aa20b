/*
 * Pays out a prize according to its kind and then announces it, so the pop-up only reports what
 * the player already has.
 */
#include "game/screens/gift/AwardItem.h"

#include "game/screens/common/Popups.h"
#include "game/world/Player.h"

namespace Game {

void GainAward::Grant() const {
    constexpr int SecondsPerHour = 3600;
    Player& player = Player::Instance();
    switch (AwardType) {
    case Kind::SpeedUp: player.SpeedUp(AwardCountOrRatio, AwardTime); break;
    case Kind::SuperBoxes: player.AddSuperBox(AwardCountOrRatio); break;
    case Kind::Diamonds: player.AddDiamonds(AwardCountOrRatio); break;
    // Gold is counted in hours of production: an AwardTime of 2 becomes 7200 seconds.
    case Kind::Gold: player.AddGoldFromSecond(AwardTime * SecondsPerHour); break;
    }
    Popups::ShowGift({.Icon = AwardIcon, .Name = AwardName});
}

} // namespace Game
