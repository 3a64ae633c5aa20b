/*
 * Registers the map's data under the names by which a view template can bind to it. The panel
 * holds the list of planet items, and each item carries what one planet shows. The names are
 * strings, so renaming a field in C++ leaves the bound name as it is until it is changed here.
 */
#include "game/screens/cosmos/CosmosPanelViewModel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void CosmosePlanetItem::Describe(TypeBuilder<CosmosePlanetItem>& rType) {
    using Self = CosmosePlanetItem;
    // The animation clocks, such as CurTime and CatStartTime, are left out on purpose of this
    // list: they are the controller's working state, and the view sees only the scales and flags
    // worked out from them.
    rType.Mark(Bindable)
        .Property("Position", &Self::Position, Bindable)
        .Property("Name", &Self::Name, Bindable)
        .Property("CatIcon", &Self::CatIcon, Bindable)
        .Property("PlanetIcon0", &Self::PlanetIcon0, Bindable)
        .Property("PlanetIcon1", &Self::PlanetIcon1, Bindable)
        .Property("PlanetIcon2", &Self::PlanetIcon2, Bindable)
        .Property("PlanetIcon3", &Self::PlanetIcon3, Bindable)
        .Property("PlanetIconActive", &Self::PlanetIconActive, Bindable)
        .Property("PlanetIconActive1", &Self::PlanetIconActive1, Bindable)
        .Property("CatColor", &Self::CatColor, Bindable)
        .Property("IsDisplayGold", &Self::IsDisplayGold, Bindable)
        .Property("CoinText", &Self::CoinText, Bindable)
        .Property("IsDisplayCat", &Self::IsDisplayCat, Bindable)
        .Property("ActiveCoinAnim", &Self::ActiveCoinAnim, Bindable)
        .Property("CatLocalScale", &Self::CatLocalScale, Bindable)
        .Property("CatLocalScaleSide", &Self::CatLocalScaleSide, Bindable);
}

void CosmosPanelViewModel::Describe(TypeBuilder<CosmosPanelViewModel>& rType) {
    using Self = CosmosPanelViewModel;
    rType.Mark(Bindable)
        .Property("IsAnimActive", &Self::IsAnimActive, Bindable)
        .Property("PlanetItems", &Self::PlanetItems, Bindable);
}

} // namespace Game
