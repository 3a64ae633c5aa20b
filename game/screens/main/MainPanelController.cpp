/*
 * Opens the main panel, credits the time the player was away, and stops and restarts the game's
 * main logic on pause and resume. Describe ties button names and events to handlers of the whole
 * class. OnInitialize fills the view model, selects the current map's tab, credits the absence and
 * opens the floating views; OnOpen then marks the opening as complete. Launch and resume share
 * CreditAbsence, but each decides for itself about the pop-up.
 */
#include "game/screens/main/MainPanelController.h"

#include "core/async/CoroutineManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "framework/app/GameMainLogic.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/sdk/AttributionHandler.h"
#include "game/flow/sdk/GameSDK.h"
#include "game/screens/common/Popups.h"
#include "game/world/Player.h"
#include "ui/view/ViewManager.h"

namespace Game {
namespace {

constexpr float FirstChatSeconds = 5;

/// Credits the time away, and gives whether that is worth a pop-up.
bool CreditAbsence() {
    Player& player = Player::Instance();
    // Asked before the production is credited, so the answer describes the absence as it stood
    // until then.
    const bool wasLongAway = player.IsOfflineOverTime();
    player.OfflineProduction();
    // Both conditions must hold: a short absence gives false even if it earned something, and so
    // does a long one that earned nothing. OfflineProduction has been called in either case.
    return wasLongAway && player.LastOfflineProduction > 0;
}

} // namespace

void MainPanelController::Describe(TypeBuilder<MainPanelController>& rType) {
    using Self = MainPanelController;
    using namespace GameEvent;
    // OnAddGoldBtn_Clicked is a second name for the diamond panel's handler, so both buttons open
    // the same pop-up.
    rType.Field("MainPanel", &Self::MainPanel, GameBindingAttribute{"MainPanel"})
        .Method("OnDiamondPanel_Clicked", &Self::OnDiamondPanel_Clicked, Bindable)
        .Method("OnAddGoldBtn_Clicked", &Self::OnDiamondPanel_Clicked, Bindable)
        .Method("OnGoldPanel_Clicked", &Self::OnGoldPanel_Clicked, Bindable)
        .Method("OnMenu_Clicked", &Self::OnMenu_Clicked, Bindable)
        .Method("OnTurnPlate_Clicked", &Self::OnTurnPlate_Clicked, Bindable)
        .Method("OnUniverse_Clicked", &Self::OnUniverse_Clicked, Bindable)
        .Method("OnReturnBtn_Clicked", &Self::OnReturnBtn_Clicked, Bindable)
        .Method("OnCatteryBtn_Clicked", &Self::OnCatteryBtn_Clicked, Bindable)
        .Method("OnSpeedUpBtn_Clicked", &Self::OnSpeedUpBtn_Clicked, Bindable)
        .Method("OnTechnologyBtn_Clicked", &Self::OnTechnologyBtn_Clicked, Bindable)
        .Method("OnBoxBtn_Clicked", &Self::OnBoxBtn_Clicked, Bindable)
        .Method("OnRocketBtn_Clicked", &Self::OnRocketBtn_Clicked, Bindable)
        .Method("OnLockCondition_Clicked", &Self::OnLockCondition_Clicked, Bindable)
        .Method("OnEnterIntoBtn_Clicked", &Self::OnEnterIntoBtn_Clicked, Bindable)
        .Method("OnFlauntBtn_Clicked", &Self::OnFlauntBtn_Clicked, Bindable)
        .Method("OnTestBtn_Clicked", &Self::OnTestBtn_Clicked, Bindable)
        .Method("OnSceneTabChanged", &Self::OnSceneTabChanged, Bindable)
        .Method("OnGoldChanged", &Self::OnGoldChanged, Bindable);
    // Five names share one handler, which takes an index to tell the menu cells apart.
    for (const char* name : {"OnShop_Clicked", "OnIllustratedHandbook_Clicked", "OnRankList_Clicked", "OnShare_Clicked",
                             "OnOption_Clicked"})
        rType.Method(name, &Self::OnMenuCell_Clicked, Bindable);
    // These handlers answer events instead of clicks. STAGE_DISPLAY_PLANET and STAGE_MAP_UNLOCK
    // are not among them, as OnInitialize binds those two itself.
    rType.Method("OnGamePause", &Self::OnGamePause, EventAttribute{GAME_PAUSE})
        .Method("OnGameResume", &Self::OnGameResume, EventAttribute{GAME_RESUME})
        .Method("ChangePlayerHeadIcon", &Self::ChangePlayerHeadIcon, EventAttribute{CHANGE_PLAYER_HEAD_ICON})
        .Method("PlayStarAnim", &Self::PlayStarAnim, EventAttribute{SHOW_STAR_ANIM})
        .Method("OnBoxCloseBtnClicked", &Self::OnBoxCloseBtnClicked, EventAttribute{CLOSE_BOX_BTN})
        .Method("OnEventShowSharePanel", &Self::OnEventShowSharePanel, EventAttribute{STAGE_CAT_UNLOCK})
        .Method("OnTaskComplatedShowPanel", &Self::OnTaskComplatedShowPanel, EventAttribute{STAGE_MOVE_TO_NEXT})
        .Method("OnUIStarAnimStartHandler", &Self::OnUIStarAnimStartHandler, EventAttribute{UI_STAR_ANIM_START})
        .Method("OnGuideDisplayMainUIHandler", &Self::OnGuideDisplayMainUIHandler,
                EventAttribute{UI_GUIDE_DISPLAY_MAINUI});
}

Task<> MainPanelController::OnInitialize() {
    co_await ViewController::OnInitialize();
    ShowStartingState();
    // Relies on ShowStartingState, which has just set CurrentMapIndex from the player's current
    // planet.
    SceneIndexToShow(MainPanel->CurrentMapIndex);

    EventManager& events = EventManager::Instance();
    events.Binding(GameEvent::STAGE_DISPLAY_PLANET, {this, &MainPanelController::OnEventStageDisplayPlaent});
    events.Binding(GameEvent::STAGE_MAP_UNLOCK, {this, &MainPanelController::OnEventStageMapUnlock});
    // Starts the speed-ups' clock now; left at 0, it would count from the start of the program.
    mStartTime = Time::RealSinceStartup();
    FillMenu();
    ShowWhetherCurrentPlanet();

    CreditAbsenceAtLaunch();
    TellOfTheSavedGame();
    InitFlowMoneyText();
    // Started on its own instead of awaited, since awaiting it would hold up the opening by the
    // five seconds it sleeps first.
    CoroutineManager::Instance().Start(InitFlowChatText());
    co_await PreparePreview();
}

Task<> MainPanelController::OnOpen() {
    co_await ViewController::OnOpen();
    // Comes after the wait, because a tab change raised by the bindings during the opening must
    // still find the flag false.
    mInitialize = true;
}

void MainPanelController::ShowStartingState() const {
    Player& player = Player::Instance();
    // A reference, so the writes below reach the shared view model. The method can still be const,
    // as it changes what the pointer leads to and not the controller.
    MainPanelViewModel& panel = *MainPanel;
    panel.PlayerName = player.Data().Name;
    panel.PlayerAvatar = player.Data().Icon;
    panel.TurnTableName = Text::Get(Text::LuckyWheel);
    panel.UniverseBtnName = Text::Get(Text::Universe);
    panel.CatteryBtnName = Text::Get(Text::CatShop);
    panel.SpeedUpBtnName = Text::Get(Text::SpeedUp);
    panel.TechnologyBtnName = Text::Get(Text::Technology);
    panel.SceneBtnIsShow = true;
    panel.CurrentMapIndex = player.GetCurrentPlanetMapIndex();
    panel.TimeCountForBox = Time::LocalNow();
    panel.TimeCountForStar1 = Time::LocalNow();
    panel.TimeCountForStar2 = Time::LocalNow();
    panel.IsRocketAnimShow = true;
    panel.IsBGAnimShow = true;
}

void MainPanelController::CreditAbsenceAtLaunch() {
    // Without any production the launch skips the ad as well as the crediting.
    if (Player::Instance().StageMgr.GetTotalProduction() <= 0)
        return;
    // Requested before the absence is judged, so it does not depend on whether the earnings pop-up
    // follows.
    GameSDK::Instance().ShowInterstitialAd();
    if (!CreditAbsence())
        return;
    Log::Info("Offline production: {0}", Player::Instance().LastOfflineProduction);
    Popups::Open(ViewName::OfflineEarnings);
}

void MainPanelController::TellOfTheSavedGame() {
    // An empty notice means that there is nothing to tell, and no tip is opened.
    if (const std::string notice = DataStorageManager::Instance().TakeNotice(); !notice.empty())
        Popups::ShowTip(Text::Get(Text::SavedGameTitle), notice);
}

void MainPanelController::InitFlowMoneyText() {
    ViewManager::Instance().Open(ViewName::FloatingGold, View::State::Frame);
}

Routine MainPanelController::InitFlowChatText() {
    co_await Wait::Seconds(FirstChatSeconds);
    ViewManager::Instance().Open(ViewName::ChatBubble, View::State::Frame);
}

void MainPanelController::OnGamePause(const EventArg&) const {
    GameMainLogic::Instance().MainLogicObj->SetIsStarted(false);
    AttributionHandler::AfGameStop();
}

void MainPanelController::OnGameResume(const EventArg&) const {
    // Updates the player's time stamp before CreditAbsence judges how long the pause was.
    Player::Instance().CalcNowTimeStamp();
    // CreditAbsence must stand first: with the operands swapped, an open earnings pop-up would cut
    // the condition short and the time away would not be credited.
    if (CreditAbsence() && !Popups::IsOpen(ViewName::OfflineEarnings))
        Popups::Open(ViewName::OfflineEarnings);
    // The main logic, stopped by OnGamePause, starts again only after the absence has been
    // credited.
    GameMainLogic::Instance().MainLogicObj->SetIsStarted(true);
    AttributionHandler::AfGameStart();
}

} // namespace Game
