#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct DiamondPanelMBViewModel : ViewModel {
    static void Describe(TypeBuilder<DiamondPanelMBViewModel>& rType);

    Notifying<std::string> DiamondTitleText;
    Notifying<std::string> GetGoldText;
    Notifying<std::string> GoldAmountText;
    Notifying<std::string> DiamondCostText;
    Notifying<std::string> GetDiamondText;
    Notifying<std::string> DiamondAmountText;
    Notifying<std::string> GoToGetDiamondText;
    /// Despite its name, true when the player can NOT pay.
    Notifying<bool> IsPurchaseAble;
    Notifying<bool> IsWheelLocked;
};

/// Trades diamonds for gold, and leads to the lucky wheel for more diamonds.
class DiamondPanelMBController : public PopupController {
public:
    static void Describe(TypeBuilder<DiamondPanelMBController>& rType);

    Ptr<DiamondPanelMBViewModel> DiamondPanelMB;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;
    void ShowOffer() const;
    void OnDiamondToGoldBtn_Clicked() const;
    void OnGetDiamondBtn_Clicked() const;
};

} // namespace Game
