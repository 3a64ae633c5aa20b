#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct ShopTipMBViewModel : ViewModel {
    static void Describe(TypeBuilder<ShopTipMBViewModel>& rType);

    Notifying<std::string> ShopTipTitle;
    Notifying<std::string> ShopTipInfor;
    Notifying<std::string> ShopTipBtnText;
};

/// Points a player who is short of gold to the exchange. No other screen opens it.
class ShopTipMBViewController : public PopupController {
public:
    static void Describe(TypeBuilder<ShopTipMBViewController>& rType);

    Ptr<ShopTipMBViewModel> ShopTipMB;

private:
    Task<> OnInitialize() override;
    void OnShopTipBtn_Clicked() const;
};

} // namespace Game
