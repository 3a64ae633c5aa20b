/*
 * Runs the shop pop-up that trades diamonds for gold and leads to the lucky wheel for more
 * diamonds. Fixed texts are set once at initialization, while the offer itself is worked out again
 * in every update and once more on a click. A purchase goes through Diamonds::Pay, and gold is
 * added only if that succeeds.
 */
#include "game/screens/exchange/DiamondPanelMBController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/screens/common/Diamonds.h"
#include "game/screens/common/TwoLines.h"
#include "game/screens/exchange/ExchangeRate.h"
#include "game/world/tutorial/GameNavigation.h"

namespace Game {

void DiamondPanelMBViewModel::Describe(TypeBuilder<DiamondPanelMBViewModel>& rType) {
    using Self = DiamondPanelMBViewModel;
    rType.Mark(Bindable)
        .Property("DiamondTitleText", &Self::DiamondTitleText, Bindable)
        .Property("GetGoldText", &Self::GetGoldText, Bindable)
        .Property("GoldAmountText", &Self::GoldAmountText, Bindable)
        .Property("DiamondCostText", &Self::DiamondCostText, Bindable)
        .Property("GetDiamondText", &Self::GetDiamondText, Bindable)
        .Property("DiamondAmountText", &Self::DiamondAmountText, Bindable)
        .Property("GoToGetDiamondText", &Self::GoToGetDiamondText, Bindable)
        .Property("IsPurchaseAble", &Self::IsPurchaseAble, Bindable)
        .Property("IsWheelLocked", &Self::IsWheelLocked, Bindable);
}

void DiamondPanelMBController::Describe(TypeBuilder<DiamondPanelMBController>& rType) {
    using Self = DiamondPanelMBController;
    // The close button is bound straight to the method inherited from PopupController, which plays
    // the sound and closes.
    rType.Field("DiamondPanelMB", &Self::DiamondPanelMB, GameBindingAttribute{"DiamondPanelMB"})
        .Method("OnDiamondToGoldBtn_Clicked", &Self::OnDiamondToGoldBtn_Clicked, Bindable)
        .Method("OnGetDiamondBtn_Clicked", &Self::OnGetDiamondBtn_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::CloseWithSound, Bindable);
}

Task<> DiamondPanelMBController::OnInitialize() {
    co_await ViewController::OnInitialize();
    DiamondPanelMB->DiamondTitleText = Text::Get(Text::DiamondShop);
    DiamondPanelMB->GetGoldText = Text::Get(Text::GetGold);
    // The cost is written only here, unlike the gold amount, which ShowOffer keeps current.
    DiamondPanelMB->DiamondCostText = std::to_string(ExchangeRate::Cost());
    DiamondPanelMB->GetDiamondText = Text::Get(Text::GetDiamonds);
    DiamondPanelMB->DiamondAmountText = Text::Get(Text::DiamondsFromWheel);
    DiamondPanelMB->GoToGetDiamondText = Text::Get(Text::GoSpin);
    ShowOffer();
}

void DiamondPanelMBController::OnUpdate() {
    ShowOffer();
}

// Gathers what may change while the pop-up is open: the player's diamonds, the wheel's lock and
// the gold on offer.
void DiamondPanelMBController::ShowOffer() const {
    DiamondPanelMB->IsPurchaseAble = Diamonds::CannotPay(ExchangeRate::Cost());
    DiamondPanelMB->IsWheelLocked = !GameNavigation::IsUnlockTurtable();
    // The label stands on the first line and the shortened amount below it.
    DiamondPanelMB->GoldAmountText =
        TwoLines(Text::Get(Text::ExchangeGives), LogicUtilTool::UnitConversion(ExchangeRate::Gold()));
}

void DiamondPanelMBController::OnDiamondToGoldBtn_Clicked() const {
    ShowOffer();
    // Read before paying, so the amount credited is the one that held when the button was clicked,
    // whatever the payment changes.
    const double gold = ExchangeRate::Gold();
    // On a shortage Pay has already shown the wheel hint, if the wheel is unlocked, and has taken
    // nothing, so leaving here is enough.
    if (!Diamonds::Pay(ExchangeRate::Cost()))
        return;
    Player::Instance().Data().Gold += gold;
    Popups::Open(ViewName::TradeSuccessful);
}

void DiamondPanelMBController::OnGetDiamondBtn_Clicked() const {
    // The same test feeds IsWheelLocked; repeating it here makes a click do nothing while the
    // wheel is locked, whatever the view shows.
    if (GameNavigation::IsUnlockTurtable())
        Popups::Open(ViewName::LuckyWheel);
}

} // namespace Game
