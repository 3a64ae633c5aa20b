/*
 * Shows the gold earned offline and pays it a second time after a reward video. OnInitialize takes
 * the amount from the player into a shared slot, both buttons read it from there, and OnClose sets
 * it back to 0 for the next pop-up.
 */
#include "game/screens/offline/OfflineProductionMBController.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/flow/LogicUtilTool.h"
#include "game/screens/common/Popups.h"
#include "game/screens/common/RewardVideo.h"
#include "game/world/Player.h"

namespace Game {
namespace {

struct HeldAward {
    double Gold = 0;
};

std::string GainText(double fGold) {
    return "+" + LogicUtilTool::UnitConversion(fGold);
}

void ShowGain(double fGold) {
    Popups::ShowGift({.Icon = "gold-icon-big", .Name = GainText(fGold)});
}

void LogEarnings() {
    Log::Info("{0}", Player::Instance().LastOfflineProduction);
}

} // namespace

void OfflineProductionMBViewModel::Describe(TypeBuilder<OfflineProductionMBViewModel>& rType) {
    using Self = OfflineProductionMBViewModel;
    rType.Mark(Bindable).Property("OfflineCoinNum", &Self::OfflineCoinNum, Bindable);
}

void OfflineProductionMBController::Describe(TypeBuilder<OfflineProductionMBController>& rType) {
    using Self = OfflineProductionMBController;
    rType.Field("OfflineProduction", &Self::OfflineProduction, GameBindingAttribute{"OfflineProduction"})
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable)
        .Method("OnBtnOfflineObtain_Clicked", &Self::OnBtnOfflineObtain_Clicked, Bindable);
}

double& OfflineProductionMBController::awardGold() {
    return Runtime::Local<HeldAward>().Gold;
}

Task<> OfflineProductionMBController::OnInitialize() {
    co_await ViewController::OnInitialize();
    LogEarnings();
    // An amount other than 0 is already held by a pop-up, so this one neither takes it again nor
    // sets its text.
    if (awardGold() != 0)
        co_return;
    awardGold() = Player::Instance().LastOfflineProduction;
    OfflineProduction->OfflineCoinNum = GainText(awardGold());
}

void OfflineProductionMBController::OnClose() {
    awardGold() = 0;
}

void OfflineProductionMBController::OnBtnClose_Clicked() const {
    // This comes before CloseSelf, because closing resets the shared amount to 0.
    ShowGain(awardGold());
    CloseSelf();
}

void OfflineProductionMBController::OnBtnOfflineObtain_Clicked() {
    // A slow video may end after the pop-up has closed and let go of its amount.
    RewardVideo::Offer("OfflineProduction", [self = Share(this), gold = awardGold()] { self->PayAgain(gold); });
}

void OfflineProductionMBController::PayAgain(double fGold) const {
    // Adds the second share only. For 500 earned, 500 is added here and the gift below tells of
    // 1000, the sum of both shares.
    Player::Instance().Data().Gold += fGold;
    CloseSelf();
    LogEarnings();
    // Uses the copy passed in, since the shared amount may be 0 once the pop-up has closed.
    ShowGain(2 * fGold);
}

} // namespace Game
