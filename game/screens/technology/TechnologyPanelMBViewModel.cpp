/*
 * Registers the bindable names of the technology panel and of its rows. The panel's model holds
 * the title and the list, and each list entry is a row model of its own.
 */
#include "game/screens/technology/TechnologyPanelMBViewModel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void TechnologyItemViewModel::Describe(TypeBuilder<TechnologyItemViewModel>& rType) {
    using Self = TechnologyItemViewModel;
    // TechItemState and TechLevelConfig are not registered; the controller reads them when a row
    // is tapped. The row's fields are plain values that announce no change, which suits rows that
    // are replaced as a whole.
    rType.Mark(Bindable)
        .Property("TechnologyItemName", &Self::TechnologyItemName, Bindable)
        .Property("TechnologyIconName", &Self::TechnologyIconName, Bindable)
        .Property("TechnologyCDStr", &Self::TechnologyCDStr, Bindable)
        .Property("TechnologyInforStr", &Self::TechnologyInforStr, Bindable)
        .Property("CurPriceOfTechnology", &Self::CurPriceOfTechnology, Bindable)
        .Property("IsBtnDisplay", &Self::IsBtnDisplay, Bindable)
        .Property("IsBtnGray", &Self::IsBtnGray, Bindable)
        .Property("IsBtnLockTextDisplay", &Self::IsBtnLockTextDisplay, Bindable)
        .Property("TechnologyMaxText", &Self::TechnologyMaxText, Bindable);
}

void TechnologyPanelMBViewModel::Describe(TypeBuilder<TechnologyPanelMBViewModel>& rType) {
    using Self = TechnologyPanelMBViewModel;
    rType.Mark(Bindable)
        .Property("TechnologyTitle", &Self::TechnologyTitle, Bindable)
        .Property("TechnologyItemList", &Self::TechnologyItemList, Bindable);
}

} // namespace Game
