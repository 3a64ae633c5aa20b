#pragma once

#include "core/collections/ObservableList.h"
#include "ui/view/ViewModel.h"

namespace Game {

struct RofTechLevelRow;

/// What a tap on a technology's button does.
enum class TechState { Buy = 0, Raise = 1, Blocked = 2, Highest = 3 };

/// One row of the technology panel.
struct TechnologyItemViewModel : ViewModel {
    static void Describe(TypeBuilder<TechnologyItemViewModel>& rType);

    TechState TechItemState = TechState::Buy;
    /// The level that the player has; level 0 before the purchase.
    const RofTechLevelRow* TechLevelConfig = nullptr;
    std::string TechnologyItemName;
    std::string TechnologyIconName;
    std::string TechnologyCDStr;
    std::string TechnologyInforStr;
    std::string CurPriceOfTechnology;
    bool IsBtnDisplay = false;
    bool IsBtnGray = false;
    bool IsBtnLockTextDisplay = false;
    std::string TechnologyMaxText;
};

struct TechnologyPanelMBViewModel : ViewModel {
    static void Describe(TypeBuilder<TechnologyPanelMBViewModel>& rType);

    Notifying<std::string> TechnologyTitle;
    Notifying<Ptr<ObservableList<TechnologyItemViewModel>>> TechnologyItemList;
};

} // namespace Game
