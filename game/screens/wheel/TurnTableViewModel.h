/*
 * Holds what the wheel shows as Notifying values, which the controller fills and the template
 * reads by their property names.
 */
#pragma once

#include "engine/base/Maths.h"
#include "ui/view/ViewModel.h"

namespace Game {

struct TurnTableViewModel : ViewModel {
    static void Describe(TypeBuilder<TurnTableViewModel>& rType);

    // nSlot counts slots, not prizes; Wheel::SlotOf gives it.
    void SetSlot(int nSlot, const std::string& rLabel, const std::string& rSpriteName);

    Notifying<std::string> Title;
    /// Degrees counter-clockwise, in z.
    Notifying<Vec3> RealRotateAngle;
    /// The spins left today.
    Notifying<std::string> LotteryCount;
    // Once the count has been shown, exactly one of these two is true: this one at 0 spins, the
    // next at any other count.
    Notifying<bool> IsLotteryBtnTommorowTxActive;
    Notifying<bool> IsLotteryBtnFreeTxActive;
    Notifying<bool> IsButtonClickable;
    /// Each slot's label and sprite name.
    Notifying<std::string> AwardName0, AwardName1, AwardName2, AwardName3, AwardName4, AwardName5, AwardName6,
        AwardName7;
    Notifying<std::string> AwardImg0, AwardImg1, AwardImg2, AwardImg3, AwardImg4, AwardImg5, AwardImg6, AwardImg7;
};

} // namespace Game
