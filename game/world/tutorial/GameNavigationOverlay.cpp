// What the tutorial shows: the dimmed screen with its hole, the hand, the tip and the announcements.

#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Label.h"
#include "framework/app/LocalizationManager.h"
#include "game/world/tutorial/GameNavigation.h"
#include "game/world/tutorial/GameNavigationStep.h"
#include "ui/UIRoot.h"
#include "ui/UITool.h"
#include "ui/reel/ReelScroller.h"
#include "ui/view/ViewManager.h"

namespace Game {
namespace {

/// How much larger than the hole its rim is.
constexpr Vec2 RimMargin{30};

void Place(RectTransform& rRect, Vec2 rPosition, Vec2 rSize) {
    rRect.Owner()->SetLocalPosition(Vec3(rPosition, 0));
    rRect.SetSizeDelta(rSize);
}

/// A button that is scrolled out of its list's view would take the hole with it, and the player could touch nothing.
/// The step closes the list's pop-up, so nobody has to undo this.
void HoldListStill(const SceneObject& rButton) {
    if (const Handle<ReelScroller> list = rButton.GetComponentInParent<ReelScroller>())
        list->horizontal = list->vertical = false;
}

/// Whether a pop-up lies over the object; no object stands for the stage.
bool IsUnderPopup(Handle<SceneObject> rObject) {
    const std::vector<Ptr<SceneObject>>& popups = ViewManager::Instance().PopupRoot->ChildList();
    while (rObject && !popups.empty() && rObject.Get() != popups.back().get())
        rObject = rObject->Parent();
    return !popups.empty() && !rObject;
}

Task<> PlayOnce(Handle<Animator> rAnimator, std::string rState) {
    rAnimator->Owner()->SetActive(true);
    rAnimator->Play(rState);
    co_await rAnimator->StateEnded();
    rAnimator->Owner()->SetActive(false);
}

} // namespace

void GameNavigation::OnStart() {
    mRoot = &UIRoot::Instance();
}

void GameNavigation::OnFixedStep() {
    if (!mInitialize || !mCurrentStep || mCurrentStep->Type != GNSType::Normal)
        return;
    if (!mIsTrigger && mCurrentStep->FocusButtonPath.empty())
        return;
    // The mask would keep the player from closing a pop-up that has come between them and the hole.
    if (!FollowButton() || IsUnderPopup(mCurrentStep->FocusButton))
        HideOverlay();
    else
        DoTriggerSetting();
}

bool GameNavigation::FollowButton() const {
    GameNavigationStep& step = *mCurrentStep;
    if (step.FocusButtonPath.empty())
        return true;
    step.FocusButton = Scene::Current().Find(step.FocusButtonPath);
    if (!step.FocusButton)
        return false;
    HoldListStill(*step.FocusButton);
    const RectTransform& button = *step.FocusButton->GetComponent<RectTransform>();
    const Vec2 center = UITool::ScreenPointToLocalPointInRectangle(Owner()->GetComponent<RectTransform>(),
                                                                   button.ScreenRect().Center(), mRoot->UICamera);
    step.FocusPosition = Vec3(center, 0);
    step.FocusSize = button.Size();
    return true;
}

void GameNavigation::DoTriggerSetting() {
    const GameNavigationStep& step = *mCurrentStep;
    Mask->Owner()->SetActive(true);
    FocusRim->Owner()->SetActive(step.FocusSize != Vec2(0));
    Focus(step.FocusPosition, step.FocusSize);

    const bool hasHand = step.FocusOffset != Vec3(0);
    FocusArray->Owner()->SetLocalPosition(step.FocusOffset);
    FocusArray->Owner()->SetActive(hasHand);
    // This runs at every fixed step, and starting over would freeze the hand.
    if (hasHand && FocusArrayAnim->CurrentState() != step.FocusArrayAnim)
        FocusArrayAnim->Play(step.FocusArrayAnim);

    if (step.TipsTextID != 0) {
        TipsText->SetText(LocalizationManager::Instance().GetMultiLanguage(step.TipsTextID));
        TipsRoot->Owner()->SetLocalPosition(step.TipsPosition);
    }
    TipsRoot->Owner()->SetActive(step.TipsTextID != 0);

    if (step.NextStepType == GNSNextStepType::DirectNext)
        DoNextStep();
}

void GameNavigation::Focus(Vec3 rPosition, Vec2 rSize) const {
    const Vec2 reach = mRoot->Canvas->ReferenceResolution;
    const Vec2 low = Vec2(rPosition) - rSize / 2.0f;
    const Vec2 high = Vec2(rPosition) + rSize / 2.0f;
    Place(*Left, {low.x, rPosition.y}, {low.x + reach.x, rSize.y});
    Place(*Right, {high.x, rPosition.y}, {reach.x - high.x, rSize.y});
    Place(*Top, {0, high.y}, {2 * reach.x, reach.y - high.y});
    Place(*Bottom, {0, low.y}, {2 * reach.x, low.y + reach.y});
    Place(*FocusRim, rPosition, rSize + RimMargin);
}

bool GameNavigation::IsDimming() const {
    return Mask && Mask->Owner()->IsActive();
}

void GameNavigation::HideOverlay() const {
    for (const Handle<RectTransform>& part : {Mask, FocusRim, TipsRoot})
        part->Owner()->SetActive(false);
}

void GameNavigation::Announce() {
    switch (mCurrentStep->Type) {
    case GNSType::UnlockCatterHome: DoAnimator(UnlockCatteryHome, "UnlockCatterHome"); break;
    case GNSType::UnlockTechnology: DoAnimator(UnlockTechnology, "UnlockTechnology"); break;
    case GNSType::UnlockSpeedUp: DoAnimator(UnlockSpeedUp, "UnlockSpeedUp"); break;
    case GNSType::UnlockTurtable: DoAnimator(UnlockTurtable, "UnlockTurtable"); break;
    case GNSType::UnlockCosmos: DoAnimator(UnlockCosmos, "UnlockCosmos"); break;
    case GNSType::Normal: break;
    }
}

Task<> GameNavigation::DoAnimator(Handle<Animator> rAnimator, std::string rState) {
    const GameNavigationStep* announcing = mCurrentStep;
    const Task<> announcement = PlayOnce(rAnimator, rState);
    DoUnlockAnimator();
    co_await announcement;
    if (mCurrentStep == announcing && announcing->NextStepType == GNSNextStepType::None)
        DoNextStep();
}

Task<> GameNavigation::DoUnlockAnimator() const {
    return PlayOnce(Unlock, "UnlockAnim");
}

} // namespace Game
