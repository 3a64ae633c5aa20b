#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct TradeSuccessfulMBViewModel : ViewModel {
    static void Describe(TypeBuilder<TradeSuccessfulMBViewModel>& rType);

    Notifying<std::string> AcquireGoldQuantityStr;
};

/// Shows the gold that an exchange has just given.
class TradeSuccessfulMBController : public PopupController {
public:
    static void Describe(TypeBuilder<TradeSuccessfulMBController>& rType);

    Ptr<TradeSuccessfulMBViewModel> TradeSuccessfulMB;

private:
    void OnUpdate() override;
};

} // namespace Game
