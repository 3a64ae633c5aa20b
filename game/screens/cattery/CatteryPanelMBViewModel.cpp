/*
 * Publishes the fields of the shop's rows and of its panel under the names that the view binds to.
 * CatItemData is left out, as only the controller uses it.
 */
#include "game/screens/cattery/CatteryPanelMBViewModel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

// Row fields are plain members, so after changing them the controller refreshes the list.
void CatteryItem::Describe(TypeBuilder<CatteryItem>& rType) {
    using Self = CatteryItem;
    rType.Mark(Bindable)
        .Property("CatNameStr", &Self::CatNameStr, Bindable)
        .Property("CatInSceneIconPath", &Self::CatInSceneIconPath, Bindable)
        .Property("CatIconPath", &Self::CatIconPath, Bindable)
        .Property("OutPutPerSecondStr", &Self::OutPutPerSecondStr, Bindable)
        .Property("PurchasedStr", &Self::PurchasedStr, Bindable)
        .Property("CurPriceOfCat", &Self::CurPriceOfCat, Bindable)
        .Property("IsNewCat", &Self::IsNewCat, Bindable)
        .Property("IsMoneyEnough", &Self::IsMoneyEnough, Bindable)
        .Property("isLock", &Self::isLock, Bindable)
        .Property("isShow", &Self::isShow, Bindable);
}

// These are Notifying members, unlike those of a row, and the controller just assigns them.
void CatteryPanelMBViewModel::Describe(TypeBuilder<CatteryPanelMBViewModel>& rType) {
    using Self = CatteryPanelMBViewModel;
    rType.Mark(Bindable)
        .Property("CatteryItemList", &Self::CatteryItemList, Bindable)
        .Property("CatteryTitleStr", &Self::CatteryTitleStr, Bindable)
        .Property("CurDisplayIndex", &Self::CurDisplayIndex, Bindable);
}

} // namespace Game
