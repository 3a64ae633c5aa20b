#pragma once

#include "game/screens/gift/CommonGiftData.h"
#include "ui/view/ViewController.h"

namespace Game {

struct CommonGiftViewModel : ViewModel {
    static void Describe(TypeBuilder<CommonGiftViewModel>& rType);

    Notifying<std::string> Icon;
    Notifying<std::string> Name;
};

/// Shows a reward that has been given already. A second after the tap that closes it, it sets off whatever was waiting
/// for the player to have seen it.
class CommonGiftController : public ViewController {
public:
    static void Describe(TypeBuilder<CommonGiftController>& rType);

    Ptr<CommonGiftViewModel> giftPanel;

private:
    void OnTurnTabelGiftReceived(const EventArg& rEventArg);
    void OnGiftBg_Clicked() const;
    static Task<> FollowUp(int nCatID);

    Ptr<CommonGiftData> mData;
    /// The new kind of cat that earned the gift; 0 for any other gift.
    int mCatID = 0;
};

} // namespace Game
