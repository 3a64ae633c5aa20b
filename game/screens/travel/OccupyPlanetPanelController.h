#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct OccupyPlanetPanelViewModel : ViewModel {
    static void Describe(TypeBuilder<OccupyPlanetPanelViewModel>& rType);

    std::string OccupyPanelTitleName;
    std::string OccupyPanelInfor;
    std::string OccupyPanelBtnStr;
};

/// Offers the flight to the next planet, which the player may put off.
class OccupyPlanetPanelController : public PopupController {
public:
    static void Describe(TypeBuilder<OccupyPlanetPanelController>& rType);

    Ptr<OccupyPlanetPanelViewModel> OccupyPlanetPanel;

private:
    Task<> OnInitialize() override;
    void OnGoToNextPlanetBtn_Clicked() const;
    void OnCloseBtn_Clicked() const { CloseWithSound(); }
};

} // namespace Game
