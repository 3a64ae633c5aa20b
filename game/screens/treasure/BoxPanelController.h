#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct BoxPanelViewModel : ViewModel {
    static void Describe(TypeBuilder<BoxPanelViewModel>& rType);

    Notifying<std::string> TitleName;
    Notifying<std::string> CloseName;
    Notifying<std::string> VideosBtnName;
    Notifying<std::string> DiamondBtnName;
    Notifying<bool> IsShortOfDiamonds;
    /// Which picture shows: that of a speed-up, or that of the super boxes.
    Notifying<bool> GoldActive;
    Notifying<bool> CatImgActive;
    /// Only a speed-up has a name.
    Notifying<std::string> ProfitName;
    Notifying<std::string> ProfitInfor;
    /// The prize, as a position in the list of prizes, and whether it has been drawn.
    int RanState = 0;
    bool IsHaveRan = false;
};

/// The treasure box: one random prize, for a video or for diamonds.
class BoxPanelController : public PopupController {
public:
    static void Describe(TypeBuilder<BoxPanelController>& rType);

    Ptr<BoxPanelViewModel> BoxPanel;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;
    void OnBtnBoxVideos_Clicked();
    void OnBtnBoxDiamos_Clicked() const;
    void OnBtnClose_Clicked() const;
    void DrawPrize() const;
    void GrantPrize() const;
};

} // namespace Game
