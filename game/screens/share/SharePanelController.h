#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct SharePanelViewModel : ViewModel {
    static void Describe(TypeBuilder<SharePanelViewModel>& rType);

    Notifying<std::string> CurCatIcon;
    Notifying<std::string> CurCatName;
    Notifying<std::string> CurCatPhrase;
    Notifying<std::string> DiamondCount;
    Notifying<bool> TaggoleIsOn;
    /// The part about sharing, which the player's very first cat comes without.
    Notifying<bool> IsBottomDisplayed;
    std::string BtnName;
    std::string BtnShare;
};

/// Presents a new kind of cat. Dismissing it in either way pays diamonds; sharing has no part in that.
class SharePanelController : public ViewController {
public:
    static void Describe(TypeBuilder<SharePanelController>& rType);

    Ptr<SharePanelViewModel> SharePanel;

private:
    Task<> OnInitialize() override;
    void GetCurCatInfo(const EventArg& rEventArg);
    void OnBtnRecieve_Clicked() const { DoRecieve(); }
    void OnBtnClose_Clicked() const { DoRecieve(); }
    void OnBtnShare_Clicked() const;

    int GetAddDiamond() const;
    void ShowReward() const;
    void DoRecieve() const;

    int mShareCatId = 0;
};

} // namespace Game
