#pragma once

#include "game/screens/common/PopupController.h"
#include "game/screens/wheel/TurnTableViewModel.h"
#include "game/screens/wheel/Wheel.h"

namespace Game {

/// The lucky wheel: a few spins a day, each for a video.
class TurnTableController : public PopupController {
public:
    static void Describe(TypeBuilder<TurnTableController>& rType);
    /// Whether a calendar day has begun since the last refill or spin.
    static bool CheckCurDateIsOverOneDay();

    Ptr<TurnTableViewModel> TurnTable;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;
    void OnBtnLottery_Clicked();
    void OnBtnClose_Clicked() const;

    void FillSlots();
    void ShowSpinsLeft();
    void DoLottery();
    /// Draws the prize, and gives an angle at which its slot is under the pointer.
    float CountProbality();
    void ShowAngle(float fAngle);
    void EndSpin();
    void SaveAwardToBag() const;

    static constexpr int mRotateCount = 5;
    /// The seconds of a spin.
    static constexpr float mTotalRotateTime = 3.265f;
    static constexpr int mRegionCount = Wheel::SlotCount;
    static constexpr float mPerRegionAngleZ = Wheel::SlotAngle;

    /// A spin is running.
    bool mIsClickedBtnLottery = false;
    int mLotteryCount = 0;
    /// In degrees: the angle shown, where the running spin ends, and where the wheel last came to rest.
    float mRotateAngleZ = 0;
    float mTotalRotateAngleZ = 0;
    float mLastAngleZ = 0;
    float mCurRotateTime = 0;
    /// Where the running spin ends, without its full turns.
    float mRandomAngleZ = 0;
    /// For each slot, the angles at which it comes under the pointer and leaves it.
    std::vector<std::pair<float, float>> mRegionList;
    std::vector<AwardItem> mAwardList;
    /// The weights of those prizes.
    std::vector<int> mProbalityList;
    /// The prize of the running spin.
    GainAward mGainAward;
};

} // namespace Game
