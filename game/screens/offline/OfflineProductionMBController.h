#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct OfflineProductionMBViewModel : ViewModel {
    static void Describe(TypeBuilder<OfflineProductionMBViewModel>& rType);

    Notifying<std::string> OfflineCoinNum;
};

/// Tells of the gold earned while the player was away, which is credited already, and offers as much again for a video.
class OfflineProductionMBController : public ViewController {
public:
    static void Describe(TypeBuilder<OfflineProductionMBController>& rType);

    Ptr<OfflineProductionMBViewModel> OfflineProduction;

private:
    /// The amount on offer, shared by all pop-ups of this kind; 0 while none holds one.
    static double& awardGold();

    Task<> OnInitialize() override;
    void OnClose() override;
    void OnBtnClose_Clicked() const;
    void OnBtnOfflineObtain_Clicked();
    void PayAgain(double fGold) const;
};

} // namespace Game
