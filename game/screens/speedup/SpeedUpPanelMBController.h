#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct SpeedUpPanelMBViewModel : ViewModel {
    static void Describe(TypeBuilder<SpeedUpPanelMBViewModel>& rType);

    Notifying<std::string> SpeedUpTitleText;
    Notifying<std::string> TimeOfDurationText;
    /// The time left, as "62:05" and as the fill of the bar.
    Notifying<std::string> SpecificTimeText;
    Notifying<float> TimeFillAmount;
    Notifying<std::string> AddUpTimeDescriptionText;
    Notifying<std::string> VideoToTimeBtnText;
    Notifying<std::string> DiamondToTimeBtnText;
    Notifying<std::string> CloseBtnText;
    /// Despite its name, true when the player can NOT pay.
    Notifying<bool> IsDiamondEnough;
};

/// Sells time of a speed-up, for a video or for diamonds, and shows how much is left.
class SpeedUpPanelMBController : public PopupController {
public:
    static void Describe(TypeBuilder<SpeedUpPanelMBController>& rType);

    Ptr<SpeedUpPanelMBViewModel> SpeedUpPanelMB;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;
    void CountTimeToShow() const;
    void OnVideoToTimeBtn_Clicked() const;
    void OnDiamondToTimeBtn_Clicked() const;
};

} // namespace Game
