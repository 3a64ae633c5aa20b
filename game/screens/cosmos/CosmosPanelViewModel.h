#pragma once

#include "engine/base/Maths.h"
#include "ui/view/ViewModel.h"

namespace Game {

/// A planet on the universe map.
struct CosmosePlanetItem : ViewModel {
    static void Describe(TypeBuilder<CosmosePlanetItem>& rType);

    Vec3 Position{0};
    std::string Name;
    std::string CatIcon;
    /// The halo and the globe.
    std::string PlanetIcon0;
    std::string PlanetIcon1;
    /// What is laid over the second planet and over the fourth, and whether each shows.
    std::string PlanetIcon2;
    std::string PlanetIcon3;
    bool PlanetIconActive = false;
    bool PlanetIconActive1 = false;
    /// Black until the planet has its top cat.
    Color CatColor;
    bool IsDisplayGold = false;
    std::string CoinText;

    /// Seconds since the coin animation last started.
    float CurTime = 0;
    /// When the cat's present bounce began.
    float CatStartTime = 0;
    /// When its present period began, and how long that is. It faces the other way for the second half.
    float CatSideStartTime = 0;
    float CatSideTotalTime = 0;
    bool IsDisplayCat = false;

    Notifying<bool> ActiveCoinAnim;
    Notifying<Vec3> CatLocalScale{Vec3(1)};
    Notifying<Vec3> CatLocalScaleSide{Vec3(1)};
};

struct CosmosPanelViewModel : ViewModel {
    static void Describe(TypeBuilder<CosmosPanelViewModel>& rType);

    Notifying<bool> IsAnimActive;
    Notifying<std::vector<Ptr<CosmosePlanetItem>>> PlanetItems;
};

} // namespace Game
