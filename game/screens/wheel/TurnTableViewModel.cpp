/*
 * Registers the wheel's values under the names that a template binds to, and writes a slot's label
 * and sprite by slot number. Since each slot has separate members and properties, SetSlot maps the
 * number to them with two tables of pointers. A ninth slot would need two new members, two
 * properties and an entry in each table.
 */
#include "game/screens/wheel/TurnTableViewModel.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <array>

namespace Game {

void TurnTableViewModel::Describe(TypeBuilder<TurnTableViewModel>& rType) {
    using Self = TurnTableViewModel;
    rType.Mark(Bindable)
        .Property("Title", &Self::Title, Bindable)
        .Property("RealRotateAngle", &Self::RealRotateAngle, Bindable)
        .Property("LotteryCount", &Self::LotteryCount, Bindable)
        .Property("IsLotteryBtnTommorowTxActive", &Self::IsLotteryBtnTommorowTxActive, Bindable)
        .Property("IsLotteryBtnFreeTxActive", &Self::IsLotteryBtnFreeTxActive, Bindable)
        .Property("IsButtonClickable", &Self::IsButtonClickable, Bindable)
        .Property("AwardName0", &Self::AwardName0, Bindable)
        .Property("AwardName1", &Self::AwardName1, Bindable)
        .Property("AwardName2", &Self::AwardName2, Bindable)
        .Property("AwardName3", &Self::AwardName3, Bindable)
        .Property("AwardName4", &Self::AwardName4, Bindable)
        .Property("AwardName5", &Self::AwardName5, Bindable)
        .Property("AwardName6", &Self::AwardName6, Bindable)
        .Property("AwardName7", &Self::AwardName7, Bindable)
        .Property("AwardImg0", &Self::AwardImg0, Bindable)
        .Property("AwardImg1", &Self::AwardImg1, Bindable)
        .Property("AwardImg2", &Self::AwardImg2, Bindable)
        .Property("AwardImg3", &Self::AwardImg3, Bindable)
        .Property("AwardImg4", &Self::AwardImg4, Bindable)
        .Property("AwardImg5", &Self::AwardImg5, Bindable)
        .Property("AwardImg6", &Self::AwardImg6, Bindable)
        .Property("AwardImg7", &Self::AwardImg7, Bindable);
}

// Slots count from 0 to 7; at() throws for any other number before anything is written.
void TurnTableViewModel::SetSlot(int nSlot, const std::string& rLabel, const std::string& rSpriteName) {
    // The pointers refer to this object's own members, so the tables are built on each call.
    const std::array labels{&AwardName0, &AwardName1, &AwardName2, &AwardName3,
                            &AwardName4, &AwardName5, &AwardName6, &AwardName7};
    const std::array sprites{&AwardImg0, &AwardImg1, &AwardImg2, &AwardImg3,
                             &AwardImg4, &AwardImg5, &AwardImg6, &AwardImg7};
    *labels.at(nSlot) = rLabel;
    *sprites.at(nSlot) = rSpriteName;
    // Compares addresses, not texts, so only slot 5 is logged, even if another slot has the same
    // label. The plain index is in range because at() has already accepted it.
    if (labels[nSlot] == &AwardName5)
        Log::Info("<color=#0000ff>{0}</color>", rLabel);
}

} // namespace Game
