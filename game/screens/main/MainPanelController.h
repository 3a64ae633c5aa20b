#pragma once

#include "core/async/CoroutineHandler.h"
#include "game/screens/main/MainPanelViewModel.h"
#include "ui/view/ViewController.h"

namespace Game {

/// The head-up display, open for the whole game. Each group of operations has a source file of its own.
class MainPanelController : public ViewController {
public:
    static void Describe(TypeBuilder<MainPanelController>& rType);

    Ptr<MainPanelViewModel> MainPanel;

private:
    // Opening, pausing and resuming: MainPanelController.cpp

    Task<> OnInitialize() override;
    Task<> OnOpen() override;
    void ShowStartingState() const;
    static void CreditAbsenceAtLaunch();
    /// Shows, once, what the launch had to do to the saved game.
    static void TellOfTheSavedGame();
    static void InitFlowMoneyText();
    static Routine InitFlowChatText();
    void OnGamePause(const EventArg& rEventArg) const;
    void OnGameResume(const EventArg& rEventArg) const;

    // What is redrawn every frame: MainPanelDisplay.cpp

    void OnUpdate() override;
    void ShowWealth();
    void ShowSpeedUps() const;
    void ShowUnlockedFeatures() const;
    void OnGoldChanged() const;
    void ChangePlayerHeadIcon(const EventArg& rEventArg) const;
    void OnGuideDisplayMainUIHandler(const EventArg& rEventArg) const;

    // What opens other screens: MainPanelButtons.cpp

    void OnDiamondPanel_Clicked() const;
    void OnGoldPanel_Clicked() const;
    void OnTurnPlate_Clicked() const;
    void OnUniverse_Clicked();
    void OnReturnBtn_Clicked() const;
    void OnCatteryBtn_Clicked() const;
    void OnSpeedUpBtn_Clicked() const;
    void OnTechnologyBtn_Clicked() const;
    void OnTestBtn_Clicked() const;
    void OnEventShowSharePanel(const EventArg& rEventArg) const;

    // The side menu: MainPanelMenu.cpp

    void FillMenu() const;
    void OnMenu_Clicked() const;
    /// Slides the menu in or out, without a sound.
    void SlideMenu(bool bOpens) const;
    void OnMenuCell_Clicked(int nIndex, const EventArg&) const;
    static void IndexToClickEvent(int nIndex);

    // The treasure box: MainPanelTreasure.cpp

    void UpdateTreasureBox() const;
    void PutTreasureBoxAway() const;
    void OnBoxBtn_Clicked() const;
    void OnBoxCloseBtnClicked(const EventArg&) const { PutTreasureBoxAway(); }

    // The map tabs: MainPanelTabs.cpp

    void OnSceneTabChanged(const EventArg& rEventArg);
    void SceneIndexToShow(int nIndex);
    void RefreshTabState() const;
    void ShowLockedMaps() const;
    void ShowFullMaps() const;
    void ShowWhetherCurrentPlanet() const;
    void OnEventStageDisplayPlaent(const EventArg& rEventArg);
    void OnEventStageMapUnlock(const EventArg& rEventArg);

    // The way to the next planet: MainPanelTravel.cpp

    Task<> PreparePreview() const;
    void ShowNextPlanetCondition() const;
    void ShowNextPlanetPreview() const;
    void OnRocketBtn_Clicked() const;
    void OnLockCondition_Clicked() const;
    void OnEnterIntoBtn_Clicked();
    void OnFlauntBtn_Clicked() const;
    void EnterNextPlanet() const;
    void OnTaskComplatedShowPanel(const EventArg& rEventArg) const;
    void PlayStarAnim(const EventArg& rEventArg) const;
    void OnUIStarAnimStartHandler(const EventArg& rEventArg);
    void StartStarAnim(bool bIsBackwards);
    Routine RunStarAnim(bool bIsBackwards);
    void StopStarAnim();

    /// When the speed-ups were last shown, in real seconds since start-up.
    double mStartTime = 0;
    /// The selected tab's map, from 1.
    int mCurMapID = 0;
    /// Until the opening is complete, a tab's change comes from the bindings and not from the player.
    bool mInitialize = false;
    Handle<CoroutineHandler> mStarAnimCoroutineHandler;
    /// The gold for which its text last bumped.
    double curGold = 0;
};

} // namespace Game
