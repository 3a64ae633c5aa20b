#pragma once

#include "game/screens/cosmos/CosmosPanelViewModel.h"
#include "ui/view/ViewController.h"

namespace Game {

/// The universe map: every planet with what it earns. A tap on one that has cats shows it on the stage.
class CosmosPanelController : public ViewController {
public:
    static void Describe(TypeBuilder<CosmosPanelController>& rType);

    /// From the first planet to the last, about the map's middle.
    const std::vector<Vec3> mPlanetPositions{{-831, -587, 0}, {-310, -312, 0}, {-875, 0, 0},  {-661, 552, 0},
                                             {-261, 377, 0},  {56, 102, 0},    {741, 421, 0}, {495, -81, 0},
                                             {105, -571, 0},  {816, -442, 0}};
    Ptr<CosmosPanelViewModel> CosmosPanel;

private:
    Task<> OnInitialize() override;
    Task<> OnOpen() override;
    void OnUpdate() override;
    void RefreshUI() const;
    static void PlayCatAnim(CosmosePlanetItem& rItem);
    /// Whether the planet earns nothing, and so has nothing to show.
    static bool BeFunbool(int nPlanetID);
    void OnBtnPlanet_Clicked(int nIndex, const EventArg&) const;
    void OnBtnClose_Clicked() const;
    void CloseView() const;
};

} // namespace Game
