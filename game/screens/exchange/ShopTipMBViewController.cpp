/*
 * Fills a small pop-up with fixed texts when it opens and turns its main button into a step to the
 * exchange. The texts are set once, after the base initialisation, and no later code here touches
 * them.
 */
#include "game/screens/exchange/ShopTipMBViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Text.h"
#include "game/screens/common/Popups.h"

namespace Game {

void ShopTipMBViewModel::Describe(TypeBuilder<ShopTipMBViewModel>& rType) {
    using Self = ShopTipMBViewModel;
    rType.Mark(Bindable)
        .Property("ShopTipTitle", &Self::ShopTipTitle, Bindable)
        .Property("ShopTipInfor", &Self::ShopTipInfor, Bindable)
        .Property("ShopTipBtnText", &Self::ShopTipBtnText, Bindable);
}

// Closing needs no handler here: the close button's name is bound straight to the inherited
// CloseWithSound.
void ShopTipMBViewController::Describe(TypeBuilder<ShopTipMBViewController>& rType) {
    using Self = ShopTipMBViewController;
    rType.Field("ShopTipMB", &Self::ShopTipMB, GameBindingAttribute{"ShopTipMB"})
        .Method("OnShopTipBtn_Clicked", &Self::OnShopTipBtn_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::CloseWithSound, Bindable);
}

Task<> ShopTipMBViewController::OnInitialize() {
    co_await ViewController::OnInitialize();
    ShopTipMB->ShopTipTitle = Text::Get(Text::NotEnoughGold);
    ShopTipMB->ShopTipInfor = Text::Get(Text::GoldFromExchange);
    ShopTipMB->ShopTipBtnText = Text::Get(Text::GoTo) + " " + Text::Get(Text::DiamondShop);
}

// Leaves through CloseSelf, not CloseWithSound, once the exchange has been asked for.
void ShopTipMBViewController::OnShopTipBtn_Clicked() const {
    Popups::Open(ViewName::DiamondExchange);
    CloseSelf();
}

} // namespace Game
