/*
 * Offers gold for watching a video when the player is short of it. The reward is worked out once,
 * on opening, and kept in rewardNum, so the sum in the offer is the sum that PayReward adds. Both
 * outcomes of the video end in CloseBtn_Clicked, which plays the sound, sends CLOSE_BOX_BTN and
 * closes the panel.
 */
#include "game/screens/shortage/CoinNotEnoughController.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/screens/cattery/ShopRules.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/Popups.h"
#include "game/screens/common/RewardVideo.h"
#include "game/screens/common/Sound.h"

namespace Game {

void CoinNotEnoughViewModel::Describe(TypeBuilder<CoinNotEnoughViewModel>& rType) {
    using Self = CoinNotEnoughViewModel;
    rType.Mark(Bindable)
        .Property("PanelName", &Self::PanelName, Bindable)
        .Property("RewardGoldCount", &Self::RewardGoldCount, Bindable)
        .Property("GetGoldBtnName", &Self::GetGoldBtnName, Bindable)
        .Property("CloseName", &Self::CloseName, Bindable);
}

void CoinNotEnoughController::Describe(TypeBuilder<CoinNotEnoughController>& rType) {
    using Self = CoinNotEnoughController;
    rType.Field("CoinNotEnough", &Self::CoinNotEnough, GameBindingAttribute{"CoinNotEnough"})
        .Method("WatchVideo_Clicked", &Self::WatchVideo_Clicked, Bindable)
        .Method("CloseBtn_Clicked", &Self::CloseBtn_Clicked, Bindable);
}

Task<> CoinNotEnoughController::OnInitialize() {
    // The model is filled before the base class is awaited, so the texts and rewardNum are already
    // in place when that step runs.
    CoinNotEnough->PanelName = Text::Get(Text::NotEnoughGold);
    rewardNum = GetCoinRewardCount();
    CoinNotEnough->RewardGoldCount = Text::Format(Text::VideoGoldOffer, LogicUtilTool::UnitConversion(rewardNum));
    CoinNotEnough->GetGoldBtnName = Text::Get(Text::GetFreeGold);
    CoinNotEnough->CloseName = Text::Get(Text::NoThanks);
    co_await ViewController::OnInitialize();
}

// The best level on sale is derived from the player's best cat level, then turned into the cat of
// that level on the current planet, whose current price is the reward.
double CoinNotEnoughController::GetCoinRewardCount() {
    const int level = ShopRules::BestLevelOnSale(Lookup::BestCatLevel());
    return Lookup::CurrentPrice(Lookup::CatOf(Player::Instance().StageMgr.CurPlanetID(), level));
}

void CoinNotEnoughController::WatchVideo_Clicked() {
    Log::Info("WatchVideoToGetGold");
    // Both callbacks capture a copy of self, which keeps the controller alive until the video is
    // over. The first pays and closes, the second only closes.
    const auto self = Share(this);
    RewardVideo::Offer(
        "coin_not_enough", [self] { self->PayReward(); }, [self] { self->CloseBtn_Clicked(); });
}

void CoinNotEnoughController::PayReward() const {
    PlayerData& data = Player::Instance().Data();
    data.Gold += rewardNum;
    data.SetDirty();
    Popups::ShowGift({.Icon = "treasure-golds", .Name = "+" + LogicUtilTool::UnitConversion(rewardNum)});
    // Goes through the button's handler rather than CloseSelf, so listeners of CLOSE_BOX_BTN hear
    // of this ending too.
    CloseBtn_Clicked();
}

void CoinNotEnoughController::CloseBtn_Clicked() const {
    Sound::Play(Sound::Close);
    EventManager::Instance().Distribute(GameEvent::CLOSE_BOX_BTN);
    CloseSelf();
}

} // namespace Game
