#pragma once

#include "core/collections/ObservableList.h"
#include "ui/view/ViewModel.h"

namespace Game {

struct RofCatRow;

/// One row of the cat shop.
struct CatteryItem : ViewModel {
    static void Describe(TypeBuilder<CatteryItem>& rType);

    std::string CatNameStr;
    /// The sprite names of the level badge and of the cat.
    std::string CatInSceneIconPath;
    std::string CatIconPath;
    std::string OutPutPerSecondStr;
    std::string PurchasedStr;
    std::string CurPriceOfCat;
    /// The best level reached, and never bought.
    bool IsNewCat = false;
    /// Despite its name, true when the player can NOT pay.
    bool IsMoneyEnough = false;
    bool isLock = false;
    /// Whether the player has reached its level.
    bool isShow = false;
    const RofCatRow* CatItemData = nullptr;
};

struct CatteryPanelMBViewModel : ViewModel {
    static void Describe(TypeBuilder<CatteryPanelMBViewModel>& rType);

    Notifying<Ptr<ObservableList<CatteryItem>>> CatteryItemList;
    Notifying<std::string> CatteryTitleStr;
    /// The row that the list scrolls to.
    Notifying<int> CurDisplayIndex;
};

} // namespace Game
