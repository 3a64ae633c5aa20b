/*
 * Leads the player to the next planet: it shows how far the unlock condition is met, previews the
 * planet, and enters it through a reward video. ProgressToNextPlanet is worked out afresh for the
 * condition text, the rocket and the condition's click, so all three go by the same rule. The
 * preview is switched by IsStarAnimShow, which an event sets and EnterNextPlanet clears. Apart
 * from that, the star animation runs as a timed coroutine, with at most one handle kept at a time.
 */
#include "core/async/CoroutineManager.h"
#include "engine/base/Log.h"
#include "engine/task/Wait.h"
#include "game/flow/Text.h"
#include "game/flow/sdk/GameSDK.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/Popups.h"
#include "game/screens/common/RewardVideo.h"
#include "game/screens/common/Sound.h"
#include "game/screens/common/SpaceFrame.h"
#include "game/screens/main/MainPanelController.h"
#include "game/screens/main/MainPanelData.h"

namespace Game {
namespace {

constexpr float StarSeconds = 5;

/// How many of the cats that the next planet asks for the displayed planet holds.
struct Progress {
    // Holding more than is asked for also counts as complete.
    bool IsComplete() const { return Held >= Needed; }

    int Held;
    int Needed;
};

/// None on the last planet.
std::optional<Progress> ProgressToNextPlanet() {
    Player& player = Player::Instance();
    const RofPlanetRow* next = Lookup::PlanetAfter(player.CurrentDisplayPlanetID);
    if (!next)
        return std::nullopt;
    const RofPlanetRow::Condition condition = next->ParseUnLockCondition();
    // The cats are counted on the displayed planet, which need not be the one the player has got
    // to.
    return Progress{player.GetCatNumByID(player.CurrentDisplayPlanetID, condition.CatID), condition.Count};
}

} // namespace

Task<> MainPanelController::PreparePreview() const {
    MainPanel->TitleText = Text::Get(Text::NewPlanetTitle);
    MainPanel->FlauntText = Text::Get(Text::Share);
    MainPanel->EnterIntoText = Text::Get(Text::EnterPlanet);
    // The frames load one after another, and the texts above are set before the first wait.
    MainPanel->BgAnimSprite1 = co_await LoadSpaceFrame(1);
    MainPanel->BgAnimSprite2 = co_await LoadSpaceFrame(2);
    MainPanel->BgAnimSprite3 = co_await LoadSpaceFrame(3);
}

void MainPanelController::ShowNextPlanetCondition() const {
    const std::optional<Progress> progress = ProgressToNextPlanet();
    if (!progress) {
        MainPanel->IsLockCondtionDisplay = false;
        return;
    }
    const Player& player = Player::Instance();
    const bool isLastMap = mCurMapID == MainPanelViewModel::TabCount;
    // Shown on the fifth map only, and not on planets already left behind: with CurrentPlanetId 2,
    // planet 2 shows it and planet 1 does not.
    const bool isShown = isLastMap && player.CurrentDisplayPlanetID >= player.Data().CurrentPlanetId;
    MainPanel->IsLockCondtionDisplay = isShown;
    MainPanel->IsRocketBtnShow = isShown;
    if (progress->IsComplete()) {
        MainPanel->LockConditionText = "Lv.Max";
        MainPanel->IsFishBoneShow = isLastMap;
    } else {
        // With 3 cats held of 10 needed this reads "Lv. 3/10".
        MainPanel->LockConditionText = fmt::format("Lv. {0}/{1}", progress->Held, progress->Needed);
    }
}

void MainPanelController::ShowNextPlanetPreview() const {
    // This starts from the stage's current planet, whereas the condition above starts from the
    // displayed one.
    const RofPlanetRow* next = Lookup::PlanetAfter(Player::Instance().StageMgr.CurPlanetID());
    if (!next)
        return;
    MainPanel->PlanetIconPath = next->Pic;
    // Name texts are found by offset, so their IDs must follow the planet IDs.
    MainPanel->PLanetName = Text::Get(Text::PlanetNameBase + next->ID);
    MainPanel->CatIconPath = Lookup::CatOf(next->ID, 1).Pic;
    Log::Info("<color=@ff0000>{0}</color>", MainPanel->CatIconPath.Get());
    MainPanel->MapIconPath = Lookup::HomeMapOf(next->ID).Bg;
}

void MainPanelController::OnRocketBtn_Clicked() const {
    Sound::Play(Sound::Open);
    OnLockCondition_Clicked();
    // The click above has opened the condition's pop-up by now; the tweens add emphasis only while
    // cats are lacking. On the last planet there is no progress, and just the sound plays.
    if (const std::optional<Progress> progress = ProgressToNextPlanet(); progress && !progress->IsComplete()) {
        MainPanelData::Instance().TaskTipAnim->Play();
        MainPanelData::Instance().FontToRedAnim->Play();
    }
}

void MainPanelController::OnLockCondition_Clicked() const {
    if (const std::optional<Progress> progress = ProgressToNextPlanet())
        Popups::Open(progress->IsComplete() ? ViewName::OccupyPlanet : ViewName::PlanetCondition);
}

void MainPanelController::OnEnterIntoBtn_Clicked() {
    // The callback's share keeps the controller alive for as long as the video may take.
    RewardVideo::PlayBefore("UnlockPlanet", [self = Share(this)] { self->EnterNextPlanet(); });
}

void MainPanelController::EnterNextPlanet() const {
    MainPanel->IsBGAnimShow = true;
    Player::Instance().DoUnlockNextPlanet();
    Player::Instance().ResetDisplayPlanet();
    // This also stops OnUpdate from refreshing the preview, which looks up the planet after the
    // current one.
    MainPanel->IsStarAnimShow = false;
    MainPanel->IsRocketAnimShow = true;
    MainPanel->IsFishBoneShow = false;
}

void MainPanelController::OnFlauntBtn_Clicked() const {
    GameSDK::Instance().Share();
}

void MainPanelController::OnTaskComplatedShowPanel(const EventArg&) const {
    Popups::Open(ViewName::PlanetComplete);
}

void MainPanelController::PlayStarAnim(const EventArg& rEventArg) const {
    MainPanel->IsStarAnimShow = rEventArg.Get<bool>(0);
}

void MainPanelController::OnUIStarAnimStartHandler(const EventArg& rEventArg) {
    StartStarAnim(rEventArg.Get<bool>(0));
}

void MainPanelController::StartStarAnim(bool bIsBackwards) {
    // A run still waiting would otherwise reach its own StopStarAnim and cut the new animation
    // short.
    if (mStarAnimCoroutineHandler)
        StopStarAnim();
    mStarAnimCoroutineHandler = CoroutineManager::Instance().StartHandler(RunStarAnim(bIsBackwards));
}

Routine MainPanelController::RunStarAnim(bool bIsBackwards) {
    (bIsBackwards ? MainPanel->IsStarAnimDisplayedRevert : MainPanel->IsStarAnimDisplayed) = true;
    co_await Wait::Seconds(StarSeconds);
    StopStarAnim();
}

void MainPanelController::StopStarAnim() {
    // Both flags are cleared, since the direction of the run is not remembered.
    MainPanel->IsStarAnimDisplayed = false;
    MainPanel->IsStarAnimDisplayedRevert = false;
    // The member is emptied before Stop is called, so the next start finds no old handle to stop.
    CoroutineManager::Instance().Stop(std::exchange(mStarAnimCoroutineHandler, nullptr));
}

} // namespace Game
