// The tutorial's progress from step to step.

#include "game/world/tutorial/GameNavigation.h"

#include "core/collections/ArrayExpand.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Label.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/world/Player.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "game/world/tutorial/GameNavigationConfig.h"
#include "ui/view/ViewEvent.h"
#include "ui/view/ViewManager.h"

namespace Game {
namespace {

// An index into GameNavigations(), not an ID.
int SavedStep() {
    return Player::Instance().Data().GameNavigationStep;
}

/// Null when the tutorial is over.
GameNavigationStep* FindSavedStep() {
    // The pointer leads into the table itself, so it stays good after the span is gone. With
    // twelve steps, 0 to 11 give a step and 12 gives null.
    const std::span steps = GameNavigationConfig::GameNavigations();
    return ArrayExpand::IsValid(steps, SavedStep()) ? &steps[SavedStep()] : nullptr;
}

// A feature opens once the saved step has passed the one that announces it. The shop is announced
// at index 1, so it is open from saved step 2 and still closed while step 1 runs.
bool IsAnnounced(GNSType nFeature) {
    const std::span steps = GameNavigationConfig::GameNavigations();
    return SavedStep() > std::ranges::find(steps, nFeature, &GameNavigationStep::Type) - steps.begin();
}

void TellMainPanel() {
    EventManager::Instance().Distribute(GameEvent::UI_GUIDE_DISPLAY_MAINUI, !GameNavigation::CheckIsInGuide());
}

} // namespace

void GameNavigation::Describe(TypeBuilder<GameNavigation>& rType) {
    rType.Field("Mask", &GameNavigation::Mask)
        .Field("Left", &GameNavigation::Left)
        .Field("Right", &GameNavigation::Right)
        .Field("Top", &GameNavigation::Top)
        .Field("Bottom", &GameNavigation::Bottom)
        .Field("FocusRim", &GameNavigation::FocusRim)
        .Field("FocusArray", &GameNavigation::FocusArray)
        .Field("FocusArrayAnim", &GameNavigation::FocusArrayAnim)
        .Field("TipsRoot", &GameNavigation::TipsRoot)
        .Field("TipsText", &GameNavigation::TipsText)
        .Field("UnlockCatteryHome", &GameNavigation::UnlockCatteryHome)
        .Field("UnlockTechnology", &GameNavigation::UnlockTechnology)
        .Field("UnlockSpeedUp", &GameNavigation::UnlockSpeedUp)
        .Field("UnlockTurtable", &GameNavigation::UnlockTurtable)
        .Field("UnlockCosmos", &GameNavigation::UnlockCosmos)
        .Field("Unlock", &GameNavigation::Unlock);
}

bool GameNavigation::IsUnlockCatteryHome() {
    return IsAnnounced(GNSType::UnlockCatterHome);
}

bool GameNavigation::IsUnlockTechnology() {
    return IsAnnounced(GNSType::UnlockTechnology);
}

bool GameNavigation::IsUnlockSpeedUp() {
    return IsAnnounced(GNSType::UnlockSpeedUp);
}

bool GameNavigation::IsUnlockTurtable() {
    return IsAnnounced(GNSType::UnlockTurtable);
}

bool GameNavigation::IsUnlockCosmos() {
    return IsAnnounced(GNSType::UnlockCosmos);
}

bool GameNavigation::CheckIsInGuide() {
    return FindSavedStep() != nullptr;
}

// Does not start the saved step; the events bound here do that. mInitialize is set at the end, and
// until then OnFixedStep leaves the overlay alone.
void GameNavigation::Initialize() {
    HideOverlay();
    mCurrentStep = FindSavedStep();

    EventManager& events = EventManager::Instance();
    events.Binding(ViewEvent::VIEW_EVENT_OPENED, {this, &GameNavigation::OnViewOpened});
    events.Binding(ViewEvent::VIEW_EVENT_CLOSE, {this, &GameNavigation::OnViewClosed});
    // This event carries the cat's ID as its third argument, hence the 2; the bindings below use
    // the default of 0.
    events.Binding(GameEvent::STAGE_CAT_UNLOCK, {this, &GameNavigation::OnID<GNSTriggerType::UnlockCat, 2>});
    events.Binding(GameEvent::UI_BUY_CAT, {this, &GameNavigation::OnID<GNSTriggerType::BuyCat>});
    events.Binding(GameEvent::STAGE_CLICK_CAT, {this, &GameNavigation::OnID<GNSTriggerType::ClickCat>});
    events.Binding(GameEvent::UI_UNLOCK_TECH, {this, &GameNavigation::OnID<GNSTriggerType::UnlockTechnology>});
    events.Binding(GameEvent::UI_UNLOCK_CAT_DELAY, {this, &GameNavigation::OnID<GNSTriggerType::UnlockCatDelay>});
    mInitialize = true;
}

void GameNavigation::OnViewOpened(const EventArg& rArg) {
    TellMainPanel();
    OnEvent({.Type = GNSTriggerType::OpenView, .ViewName = rArg.Get<std::string>(0)});
}

void GameNavigation::OnViewClosed(const EventArg& rArg) {
    OnEvent({.Type = GNSTriggerType::CloseView, .ViewName = rArg.Get<std::string>(0)});
}

// Turns an event into a GNSEvent with the type fixed at compile time, so one body serves all the
// events that are told apart by an ID.
template <GNSTriggerType Type, int Argument>
void GameNavigation::OnID(const EventArg& rArg) {
    OnEvent({.Type = Type, .ID = rArg.Get<int>(Argument)});
}

// One event either starts the step or completes it, never both. Step 0 starts when MainPanel
// opens, then completes when the cat of level 1 is unlocked; that same event cannot also start
// step 1.
void GameNavigation::OnEvent(const GNSEvent& rEvent) {
    if (!mCurrentStep)
        return;
    if (!mIsTrigger && mCurrentStep->IsStartedBy(rEvent))
        DoTrigger();
    else if (mIsTrigger && mCurrentStep->IsCompletedBy(rEvent))
        DoNextStep();
}

void GameNavigation::DoTrigger() {
    TellMainPanel();
    // Must come before the overlay is placed. A DirectNext step runs DoNextStep from there, which
    // clears the flag, and setting it afterwards would mark the following step as started.
    mIsTrigger = true;
    HoldCats();
    Announce();
    // Last, because placing the overlay may complete the step.
    if (mCurrentStep->FocusButtonPath.empty())
        DoTriggerSetting();
}

// Closes the present step, saves the next one and starts it at once if it has no trigger. That
// start can lead back in here, so several steps may pass in one call.
void GameNavigation::DoNextStep() {
    const GameNavigationStep& done = *mCurrentStep;
    // Cleared before any view is opened or popped, so that an event arising from that cannot
    // complete the same step twice.
    mIsTrigger = false;
    HideOverlay();
    Log::Info("Tutorial step {0}, of trigger type {1}, is complete.", SavedStep(), static_cast<int>(done.TriggerType));
    if (!done.PostOpenView.empty())
        ViewManager::Instance().OpenAsync(done.PostOpenView, View::State::Popup);
    if (!done.PostCloseView.empty())
        ViewManager::Instance().Pop();
    // Must precede DoTrigger below, which holds the cats of the next step; a later release would
    // set those free again.
    ReleaseCats();

    PlayerData& player = Player::Instance().Data();
    ++player.GameNavigationStep;
    // Written out at once, so progress does not depend on a later save.
    player.ForceSave();
    mCurrentStep = FindSavedStep();
    if (mCurrentStep && mCurrentStep->TriggerType == GNSTriggerType::None)
        DoTrigger();
    // Reads the saved step anew. If DoTrigger has already run through further steps, this reports
    // the latest number, which the inner call has reported as well.
    EventManager::Instance().Distribute(GameEvent::GAME_NAVIGATION_STEP, SavedStep());
    TellMainPanel();
}

// Pairs cats with positions in order and stops at the shorter list. With three cats on stage and
// two positions, the first two are placed and stopped and the third goes on moving.
void GameNavigation::HoldCats() {
    const StageRoot::CatList& onStage = StageRoot::Instance().CatObjs();
    for (std::size_t index = 0; index < std::min(onStage.size(), mCurrentStep->CatPositions.size()); ++index) {
        StageCatObject& cat = *Cats.emplace_back(onStage[index]);
        cat.Owner()->SetLocalPosition(mCurrentStep->CatPositions[index]);
        cat.Speed = 0;
        cat.DragMoveLimit = mCurrentStep->CatDragMoveLimit;
    }
}

// Cats is emptied before the loop, so a second call finds nothing to do, and HoleOf no longer
// stretches the hole round these cats.
void GameNavigation::ReleaseCats() {
    for (const Handle<StageCatObject>& cat : std::exchange(Cats, {})) {
        cat->Speed = StageCatObject::MoveSpeed;
        cat->DragMoveLimit = Vec3(1);
    }
}

} // namespace Game
