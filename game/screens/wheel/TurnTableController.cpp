/*
 * Runs a wheel whose prize is settled before it turns. DoLottery draws the prize by weight, picks
 * an end angle inside that prize's slot and uses up a spin; OnUpdate then moves the wheel along a
 * curve, and EndSpin grants the prize. mIsClickedBtnLottery ties these together: while it is set,
 * no further spin starts and the close button does nothing. The daily count lives in the player's
 * data and is checked for a refill on opening, on a click and before a spin is spent.
 */
#include "game/screens/wheel/TurnTableController.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Text.h"
#include "game/flow/Ticks.h"
#include "game/flow/tables/Parameter.h"
#include "game/screens/common/RewardVideo.h"
#include "game/screens/wheel/TurTableData.h"
#include "game/world/Player.h"

#include <cmath>

namespace Game {
namespace {

/// The wheel stops at least so many degrees from a slot's edge, so that there is no doubt about the prize.
constexpr float SlotMargin = 10;

// The count is set, not added to, so unused spins do not carry over.
void RefillOnNewDay() {
    if (!TurnTableController::CheckCurDateIsOverOneDay())
        return;
    PlayerData& data = Player::Instance().Data();
    data.TurnTableCount = ValueOf(Parameter::DailySpins);
    data.UpdateTurnTableDateTime();
}

void SpendSpin() {
    // Midnight may have passed during the video; stamping the date alone would forfeit the new day's spins.
    RefillOnNewDay();
    PlayerData& data = Player::Instance().Data();
    data.UpdateTurnTableDateTime();
    --data.TurnTableCount;
    data.SetDirty();
}

} // namespace

void TurnTableController::Describe(TypeBuilder<TurnTableController>& rType) {
    using Self = TurnTableController;
    rType.Field("TurnTable", &Self::TurnTable, GameBindingAttribute{"TurnTable"})
        .Method("OnBtnLottery_Clicked", &Self::OnBtnLottery_Clicked, Bindable)
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable);
}

bool TurnTableController::CheckCurDateIsOverOneDay() {
    // This gives calendar days if the stamp is the start of a day: a stamp of Monday's midnight
    // passes the test from Tuesday's midnight on.
    return Player::Instance().Data().TurnTableDateTime <= Ticks::Now() - Ticks::PerDay;
}

Task<> TurnTableController::OnInitialize() {
    co_await ViewController::OnInitialize();
    ShowAngle(0);
    TurnTable->Title = Text::Get(Text::WheelTitle);
    RefillOnNewDay();
    ShowSpinsLeft();
    FillSlots();
}

void TurnTableController::FillSlots() {
    for (int slot = 0; slot < mRegionCount; ++slot) {
        const float start = static_cast<float>(slot) * mPerRegionAngleZ;
        mRegionList.emplace_back(start, start + mPerRegionAngleZ);
    }
    // Prizes and weights share positions, while regions go by slot; SlotOf converts from the one
    // to the other.
    mAwardList = Wheel::MakePrizes();
    mProbalityList = Wheel::WeightsOf(mAwardList);
    for (int prize = 0; prize < mRegionCount; ++prize)
        TurnTable->SetSlot(Wheel::SlotOf(prize), mAwardList[prize].Award.AwardName, mAwardList[prize].AwardImgName);
}

void TurnTableController::ShowSpinsLeft() {
    mLotteryCount = Player::Instance().Data().TurnTableCount;
    TurnTable->LotteryCount = std::to_string(mLotteryCount);
    TurnTable->IsLotteryBtnTommorowTxActive = mLotteryCount == 0;
    TurnTable->IsLotteryBtnFreeTxActive = mLotteryCount != 0;
    TurnTable->IsButtonClickable = mLotteryCount > 0;
}

void TurnTableController::OnBtnLottery_Clicked() {
    RefillOnNewDay();
    ShowSpinsLeft();
    if (mLotteryCount > 0 && !mIsClickedBtnLottery)
        RewardVideo::Offer("TurnTable", [self = Share(this)] { self->DoLottery(); });
}

void TurnTableController::DoLottery() {
    if (std::exchange(mIsClickedBtnLottery, true))
        return;
    mCurRotateTime = 0;
    ShowAngle(mLastAngleZ);
    mRandomAngleZ = CountProbality();
    // The end angle is absolute: from rest at 300 with 100 drawn, it is 100 + 5 * 360 = 1900, and
    // the wheel turns 1600 degrees.
    mTotalRotateAngleZ = mRandomAngleZ + mRotateCount * Wheel::FullTurn;
    SpendSpin();
    ShowSpinsLeft();
    // A slow video may end after the wheel has closed, and then no frame would ever finish the spin.
    if (IsClosed())
        EndSpin();
    else
        Sound::Play(Sound::WheelSpin);
}

float TurnTableController::CountProbality() {
    const int prize = Wheel::RandomAwardByProb(mProbalityList, Random::Range(0, Wheel::TotalWeight(mProbalityList)));
    mGainAward = mAwardList[prize].Award;
    const auto [start, end] = mRegionList[Wheel::SlotOf(prize)];
    // Prize 0 lies in slot 7, from 315 to 360 degrees, so its angle falls between 325 and 350.
    return Random::Range(start + SlotMargin, end - SlotMargin);
}

void TurnTableController::OnUpdate() {
    if (!mIsClickedBtnLottery)
        return;
    mCurRotateTime += Time::Delta();
    const float time = Clamp01(mCurRotateTime / mTotalRotateTime);
    const float progress = Clamp01(TurTableData::Instance().AnimAccleCurve->Curve.Evaluate(time));
    ShowAngle((mTotalRotateAngleZ - mLastAngleZ) * progress + mLastAngleZ);
    // The time test ends the spin even if rounding or the curve keeps the angle from matching the
    // end exactly.
    if (mRotateAngleZ == mTotalRotateAngleZ || time >= 1)
        EndSpin();
}

void TurnTableController::ShowAngle(float fAngle) {
    mRotateAngleZ = fAngle;
    TurnTable->RealRotateAngle = Vec3(0, 0, fAngle);
}

void TurnTableController::EndSpin() {
    mIsClickedBtnLottery = false;
    // Drops the full turns: 1900 becomes 100, where the next spin starts.
    mLastAngleZ = std::fmod(mRotateAngleZ, Wheel::FullTurn);
    SaveAwardToBag();
}

void TurnTableController::SaveAwardToBag() const {
    mGainAward.Grant();
}

void TurnTableController::OnBtnClose_Clicked() const {
    // The prize is granted only in EndSpin, so the panel stays open until the spin is over.
    if (!mIsClickedBtnLottery)
        CloseWithSound();
}

} // namespace Game
