#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct CoinNotEnoughViewModel : ViewModel {
    static void Describe(TypeBuilder<CoinNotEnoughViewModel>& rType);

    Notifying<std::string> PanelName;
    Notifying<std::string> RewardGoldCount;
    Notifying<std::string> GetGoldBtnName;
    Notifying<std::string> CloseName;
};

/// Offers a player who cannot pay the price of the shop's best cat, for a video.
class CoinNotEnoughController : public ViewController {
public:
    static void Describe(TypeBuilder<CoinNotEnoughController>& rType);

    Ptr<CoinNotEnoughViewModel> CoinNotEnough;

private:
    Task<> OnInitialize() override;
    static double GetCoinRewardCount();
    void WatchVideo_Clicked();
    void CloseBtn_Clicked() const;
    void PayReward() const;

    double rewardNum = 0;
};

/// A component without behaviour; no template uses it.
class GoldNotEnoughMBController : public Component {};

} // namespace Game
