/*
 * Keeps the pop-up's one text equal to the gold that a trade gives at the current rate, and closes
 * on a tap on the panel.
 */
#include "game/screens/exchange/TradeSuccessfulMBController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/LogicUtilTool.h"
#include "game/screens/exchange/ExchangeRate.h"

namespace Game {

void TradeSuccessfulMBViewModel::Describe(TypeBuilder<TradeSuccessfulMBViewModel>& rType) {
    using Self = TradeSuccessfulMBViewModel;
    rType.Mark(Bindable).Property("AcquireGoldQuantityStr", &Self::AcquireGoldQuantityStr, Bindable);
}

void TradeSuccessfulMBController::Describe(TypeBuilder<TradeSuccessfulMBController>& rType) {
    using Self = TradeSuccessfulMBController;
    rType.Field("TradeSuccessfulMB", &Self::TradeSuccessfulMB, GameBindingAttribute{"TradeSuccessfulMB"})
        .Method("OnPanel_Clicked", &Self::CloseWithSound, Bindable);
}

void TradeSuccessfulMBController::OnUpdate() {
    ViewController::OnUpdate();
    // The amount is worked out again on every update and is not handed over by the trade, so a
    // change to ExchangeRate::Gold also changes this text.
    TradeSuccessfulMB->AcquireGoldQuantityStr = "x" + LogicUtilTool::UnitConversion(ExchangeRate::Gold());
}

} // namespace Game
