/*
 * Keeps the main panel's view model in step with the game by polling: OnUpdate reads the player,
 * the stage and the unlock rules again and writes the results to the bound members. Two things are
 * held back from that pace: the speed-up clocks wait on mStartTime, and the gold animation starts
 * only when the amount differs from curGold. The handlers for the head icon and the guide run on
 * events instead.
 */
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/flow/save/PlayerData.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/Popups.h"
#include "game/screens/main/MainPanelController.h"
#include "game/screens/main/MainPanelData.h"
#include "game/world/stage/StageRoot.h"
#include "game/world/tutorial/GameNavigation.h"

namespace Game {
namespace {

constexpr double CountdownSeconds = 1;

/// As a time of day: whole days are dropped.
std::string ClockText(int nSeconds) {
    // The remainder is taken before the split, so 90061 seconds, a day and 3661 seconds, reads
    // 01:01:01.
    const std::chrono::hh_mm_ss time(std::chrono::seconds(nSeconds) % std::chrono::days(1));
    return fmt::format("{0:02}:{1:02}:{2:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

void ShowSpeedUp(int nRatio, Notifying<bool>& rIsRunning, Notifying<std::string>& rTimeLeft) {
    const std::vector<SpeedUpRatio>& running = Player::Instance().Data().SpeedUpList;
    const auto found = std::ranges::find(running, nRatio, &SpeedUpRatio::Ratio);
    // Without an entry for this ratio the flag turns false and the old clock text stays as it was.
    rIsRunning = found != running.end();
    if (rIsRunning)
        rTimeLeft = ClockText(found->Time);
}

} // namespace

void MainPanelController::OnUpdate() {
    if (Input::WentDown(Key::F1))
        Popups::Open(ViewName::GameMaster);
    ShowWealth();
    MainPanel->SceneTabEnable = !StageRoot::Instance().IsSwitching;
    UpdateTreasureBox();
    ShowLockedMaps();
    // The preview is looked up again on each update, but only while it is on show.
    if (MainPanel->IsStarAnimShow)
        ShowNextPlanetPreview();
    ShowFullMaps();
    // Counted in real time, and restarted from the present moment, so a long frame leads to one
    // refresh and not to several in a row.
    if (Time::RealSinceStartup() - mStartTime > CountdownSeconds) {
        mStartTime = Time::RealSinceStartup();
        ShowSpeedUps();
    }
    ShowUnlockedFeatures();
}

void MainPanelController::ShowWealth() {
    using LogicUtilTool::UnitConversion;
    const Player& player = Player::Instance();
    const double gold = player.Data().Gold;
    MainPanel->GoldAmountText = UnitConversion(gold);
    // The exchange stores the new amount while comparing with the old one, so one change starts
    // the animation once.
    if (std::exchange(curGold, gold) != gold) {
        Log::Info("MoneyText is missing: {0}", !MainPanelData::Instance().MoneyText);
        OnGoldChanged();
    }
    MainPanel->CatAmountText = fmt::format("{0}/{1}", Lookup::CountedCatLevel(), CatID::kTopIndex);
    MainPanel->DiamondAmountText = UnitConversion(player.Data().Diamond);
    MainPanel->ProductionPerSecondText = Text::Format(Text::GoldPerSecond, UnitConversion(player.GetTotalProduction()));
}

void MainPanelController::ShowSpeedUps() const {
    ShowSpeedUp(SpeedUpRatio::TriplePrize, MainPanel->IsSpeedX3Display, MainPanel->SpeedX3Time);
    ShowSpeedUp(SpeedUpRatio::FivefoldPrize, MainPanel->IsSpeedX5Display, MainPanel->SpeedX5Time);
}

void MainPanelController::ShowUnlockedFeatures() const {
    MainPanel->IsUnlockCatteryHome = GameNavigation::IsUnlockCatteryHome();
    MainPanel->IsUnlockTech = GameNavigation::IsUnlockTechnology();
    MainPanel->IsUnlockSpeedUp = GameNavigation::IsUnlockSpeedUp();
    MainPanel->IsUnlockTurtable = GameNavigation::IsUnlockTurtable();
    MainPanel->IsUnlockCosmos = GameNavigation::IsUnlockCosmos();
}

void MainPanelController::OnGoldChanged() const {
    MainPanelData::Instance().MoneyText->Play();
}

void MainPanelController::ChangePlayerHeadIcon(const EventArg& rEventArg) const {
    PlayerData& data = Player::Instance().Data();
    // The save data is written first, and the panel then shows what was stored there.
    data.Icon = rEventArg.Get<std::string>(0);
    data.SetDirty();
    MainPanel->PlayerAvatar = data.Icon;
}

void MainPanelController::OnGuideDisplayMainUIHandler(const EventArg& rEventArg) const {
    MainPanel->IsDisplayMoreMenuButton = rEventArg.Get<bool>(0);
}

} // namespace Game
