/*
 * Draws one of three prizes on the first update, shows it, and grants it after a rewarded video or
 * a payment of diamonds. The view model keeps the position of the drawn prize and the flag that
 * stops a second draw, so what the player sees is what GrantPrize gives. Closing without the prize
 * leaves both as they are and sends an event instead.
 */
#include "game/screens/treasure/BoxPanelController.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/flow/save/PlayerData.h"
#include "game/screens/common/Diamonds.h"
#include "game/screens/common/RewardVideo.h"
#include "game/screens/gift/AwardItem.h"

namespace Game {
namespace {

constexpr int DiamondPrice = 3;

// A speed-up keeps its ratio in the field that holds the count for super boxes; DrawPrize reads it
// from there for the prize's name.
GainAward SpeedUpPrize(int nRatio, int nSeconds) {
    return {GainAward::Kind::SpeedUp, nRatio, nSeconds, Text::Format(Text::RatioPrizeInfo, nRatio, nSeconds),
            "shop-gold"};
}

GainAward SuperBoxPrize(int nCount) {
    const std::string name = Text::Format(Text::CountOfPrize, nCount, Text::Get(Text::SuperBoxes));
    return {GainAward::Kind::SuperBoxes, nCount, 0, name, "shop_upgrade2"};
}

/// All are equally likely.
std::vector<GainAward> Prizes() {
    // RanState is a position in this list, which is built anew for the draw and for the grant. The
    // order and the entries must therefore be the same on each call.
    return {SpeedUpPrize(SpeedUpRatio::TriplePrize, 120), SpeedUpPrize(SpeedUpRatio::FivefoldPrize, 100),
            SuperBoxPrize(4)};
}

} // namespace

void BoxPanelViewModel::Describe(TypeBuilder<BoxPanelViewModel>& rType) {
    using Self = BoxPanelViewModel;
    rType.Mark(Bindable)
        .Property("TitleName", &Self::TitleName, Bindable)
        .Property("CloseName", &Self::CloseName, Bindable)
        .Property("VideosBtnName", &Self::VideosBtnName, Bindable)
        .Property("DiamondBtnName", &Self::DiamondBtnName, Bindable)
        .Property("IsShortOfDiamonds", &Self::IsShortOfDiamonds, Bindable)
        .Property("GoldActive", &Self::GoldActive, Bindable)
        .Property("CatImgActive", &Self::CatImgActive, Bindable)
        .Property("ProfitName", &Self::ProfitName, Bindable)
        .Property("ProfitInfor", &Self::ProfitInfor, Bindable);
}

void BoxPanelController::Describe(TypeBuilder<BoxPanelController>& rType) {
    using Self = BoxPanelController;
    rType.Field("BoxPanel", &Self::BoxPanel, GameBindingAttribute{"BoxPanel"})
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable)
        .Method("OnBtnBoxVideos_Clicked", &Self::OnBtnBoxVideos_Clicked, Bindable)
        .Method("OnBtnBoxDiamos_Clicked", &Self::OnBtnBoxDiamos_Clicked, Bindable);
}

Task<> BoxPanelController::OnInitialize() {
    co_await ViewController::OnInitialize();
    BoxPanel->TitleName = Text::Get(Text::TreasureTitle);
    BoxPanel->CloseName = Text::Get(Text::NoThanks);
    BoxPanel->VideosBtnName = Text::Get(Text::WatchVideo);
    BoxPanel->DiamondBtnName = std::to_string(DiamondPrice);
}

void BoxPanelController::OnUpdate() {
    if (!BoxPanel->IsHaveRan)
        DrawPrize();
    // Tested on each update, so the panel follows the balance while it is open.
    BoxPanel->IsShortOfDiamonds = Diamonds::CannotPay(DiamondPrice);
}

void BoxPanelController::DrawPrize() const {
    const std::vector<GainAward> prizes = Prizes();
    BoxPanel->IsHaveRan = true;
    // The upper bound is excluded: three prizes give 0, 1 or 2, and 1 is the fivefold speed-up for
    // 100 seconds.
    BoxPanel->RanState = Random::Range(0, static_cast<int>(prizes.size()));

    const GainAward& prize = prizes.at(BoxPanel->RanState);
    const bool isSpeedUp = prize.AwardType == GainAward::Kind::SpeedUp;
    BoxPanel->GoldActive = isSpeedUp;
    BoxPanel->CatImgActive = !isSpeedUp;
    BoxPanel->ProfitInfor = prize.AwardName;
    if (isSpeedUp)
        BoxPanel->ProfitName = Text::Format(Text::RatioPrize, prize.AwardCountOrRatio);
}

void BoxPanelController::OnBtnBoxVideos_Clicked() {
    // The callback holds a shared reference, so the controller still exists when the video ends.
    RewardVideo::Offer("Lucky-box", [self = Share(this)] { self->GrantPrize(); });
}

void BoxPanelController::OnBtnBoxDiamos_Clicked() const {
    if (Diamonds::Pay(DiamondPrice))
        GrantPrize();
}

void BoxPanelController::GrantPrize() const {
    Prizes().at(BoxPanel->RanState).Grant();
    CloseSelf();
    Player::Instance().IsTreasureBoxShouldShow = false;
    // Cleared so that the next update with this view model draws a new prize.
    BoxPanel->IsHaveRan = false;
}

void BoxPanelController::OnBtnClose_Clicked() const {
    EventManager::Instance().Distribute(GameEvent::CLOSE_BOX_BTN);
    CloseWithSound();
}

} // namespace Game
