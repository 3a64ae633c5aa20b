#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct TurnTableTipMBViewModel : ViewModel {
    static void Describe(TypeBuilder<TurnTableTipMBViewModel>& rType);

    Notifying<std::string> TurnTableTipTitle;
    Notifying<std::string> TurnTableTipInfor;
    Notifying<std::string> TurnTableTipBtnText;
    /// Whether the button only closes the box; otherwise it leads to the lucky wheel.
    Notifying<bool> OnlyTips;
};

/// Tells the player what is lacking. Popups::ShowTip and Popups::ShowWheelHint open it.
class TurnTableTipMBViewController : public PopupController {
public:
    static void Describe(TypeBuilder<TurnTableTipMBViewController>& rType);

    Ptr<TurnTableTipMBViewModel> TurnTableTipMB;

private:
    Task<> OnInitialize() override;
    void ChangePanleInfor(const EventArg& rEventArg);
    void OnTurnTableTipBtn_Clicked() const;
    void OnCloseBtn_Clicked() const { CloseWithSound(); }
};

} // namespace Game
