/*
 * Sells speed-up time for a video or for diamonds and counts down what is left. Offer reads the
 * ratio and the seconds from the parameter table, for the texts and again for each purchase. Both
 * ways of paying end in AddTime, which hands the two values to the Player. The panel keeps no
 * clock of its own: each update asks the Player for the remaining time and redraws the text and
 * the bar.
 */
#include "game/screens/speedup/SpeedUpPanelMBController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Text.h"
#include "game/flow/tables/Parameter.h"
#include "game/flow/tables/RofManager.h"
#include "game/screens/common/Diamonds.h"
#include "game/screens/common/RewardVideo.h"

namespace Game {
namespace {

// The button label, the check of the balance and the payment all use this constant, so the price
// shown is the price charged.
constexpr int DiamondPrice = 3;
constexpr int SecondsPerMinute = 60;
// The bar is full at 120 minutes or more.
constexpr float FullBarSeconds = 7200;

/// What one purchase adds. It is read by position in the parameter table, whose rows are in the order of their IDs.
SpeedUpRatio Offer() {
    constexpr int RatioRow = 3;
    constexpr int SecondsRow = 4;
    const auto& table = RofManager::Instance().RofParameterTable();
    return {Deref(table.GetDataByRow(RatioRow)).Param1, Deref(table.GetDataByRow(SecondsRow)).Param1};
}

// A free function without captured state, so it can serve as the video's callback even if the
// panel has closed by then.
void AddTime() {
    const SpeedUpRatio offer = Offer();
    Player::Instance().SpeedUp(offer.Ratio, offer.Time);
}

} // namespace

void SpeedUpPanelMBViewModel::Describe(TypeBuilder<SpeedUpPanelMBViewModel>& rType) {
    using Self = SpeedUpPanelMBViewModel;
    rType.Mark(Bindable)
        .Property("SpeedUpTitleText", &Self::SpeedUpTitleText, Bindable)
        .Property("TimeOfDurationText", &Self::TimeOfDurationText, Bindable)
        .Property("SpecificTimeText", &Self::SpecificTimeText, Bindable)
        .Property("TimeFillAmount", &Self::TimeFillAmount, Bindable)
        .Property("AddUpTimeDescriptionText", &Self::AddUpTimeDescriptionText, Bindable)
        .Property("VideoToTimeBtnText", &Self::VideoToTimeBtnText, Bindable)
        .Property("DiamondToTimeBtnText", &Self::DiamondToTimeBtnText, Bindable)
        .Property("CloseBtnText", &Self::CloseBtnText, Bindable)
        .Property("IsDiamondEnough", &Self::IsDiamondEnough, Bindable);
}

void SpeedUpPanelMBController::Describe(TypeBuilder<SpeedUpPanelMBController>& rType) {
    using Self = SpeedUpPanelMBController;
    // OnCloseBtn_Clicked has no method of its own here; the name is bound straight to the
    // inherited CloseWithSound.
    rType.Field("SpeedUpPanelMB", &Self::SpeedUpPanelMB, GameBindingAttribute{"SpeedUpPanelMB"})
        .Method("OnVideoToTimeBtn_Clicked", &Self::OnVideoToTimeBtn_Clicked, Bindable)
        .Method("OnDiamondToTimeBtn_Clicked", &Self::OnDiamondToTimeBtn_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::CloseWithSound, Bindable);
}

Task<> SpeedUpPanelMBController::OnInitialize() {
    co_await ViewController::OnInitialize();
    const SpeedUpRatio offer = Offer();
    SpeedUpPanelMBViewModel& panel = *SpeedUpPanelMB;
    panel.SpeedUpTitleText = Text::Format(Text::SpeedUpTitle, offer.Ratio);
    panel.TimeOfDurationText = Text::Get(Text::TimeLeft);
    // Stands until the first OnUpdate writes the real time.
    panel.SpecificTimeText = "0:0";
    panel.AddUpTimeDescriptionText = Text::Format(Text::SpeedUpOffer, offer.Ratio, offer.Time);
    panel.VideoToTimeBtnText = Text::Get(Text::WatchVideo);
    panel.DiamondToTimeBtnText = std::to_string(DiamondPrice);
    panel.CloseBtnText = Text::Get(Text::Close);
    panel.IsDiamondEnough = Diamonds::CannotPay(DiamondPrice);
}

void SpeedUpPanelMBController::OnUpdate() {
    ViewController::OnUpdate();
    CountTimeToShow();
    // Checked again at each update, because the balance can change while the panel is open, for
    // instance through a purchase made here.
    SpeedUpPanelMB->IsDiamondEnough = Diamonds::CannotPay(DiamondPrice);
}

void SpeedUpPanelMBController::CountTimeToShow() const {
    // The remaining time is asked for by ratio, and the ratio comes from the parameter
    // SpeedUpRatio.
    const int seconds =
        Player::Instance().GetSpeedUpRatioKeepTime(static_cast<float>(ValueOf(Parameter::SpeedUpRatio)));
    // 3600 seconds fill half of the bar; 9000 would give 1.25 and are cut to 1.
    SpeedUpPanelMB->TimeFillAmount = std::min(static_cast<float>(seconds) / FullBarSeconds, 1.0f);
    // Minutes are not carried into hours, and seconds are padded to two digits: 3725 gives "62:05"
    // and 7200 gives "120:00".
    SpeedUpPanelMB->SpecificTimeText =
        fmt::format("{0}:{1:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

void SpeedUpPanelMBController::OnVideoToTimeBtn_Clicked() const {
    RewardVideo::Offer("SpeedUp", AddTime);
}

void SpeedUpPanelMBController::OnDiamondToTimeBtn_Clicked() const {
    // Pay comes first, and time is added only if it succeeds.
    if (Diamonds::Pay(DiamondPrice))
        AddTime();
}

} // namespace Game
