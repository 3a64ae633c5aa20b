// What the tutorial shows: the dimmed screen with its hole, the hand, the tip and the announcements.

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Label.h"
#include "framework/app/LocalizationManager.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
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
/// Room round the cats that a hole holds, in the overlay's units.
constexpr Vec2 RoomRoundCats{16};

Rect Around(const Rect& rFirst, const Rect& rSecond) {
    return Rect::FromCorners(glm::min(rFirst.Min, rSecond.Min), glm::max(rFirst.Max(), rSecond.Max()));
}

/// In screen pixels: a button with whatever hangs from it, such as its caption.
Rect ShownArea(const SceneObject& rButton) {
    Rect area = rButton.GetComponent<RectTransform>()->ScreenRect();
    for (const Handle<RectTransform>& part : rButton.GetComponentsInChildren<RectTransform>())
        if (part->Owner()->IsActive())
            area = Around(area, part->ScreenRect());
    return area;
}

/// In screen pixels: a cat's picture and its badge.
Rect ShownArea(const StageCatObject& rCat) {
    const StageRoot& stage = StageRoot::Instance();
    const Rect picture = rCat.Sprite->Bounds();
    const Rect shown = Around(picture, stage.ShownBadgeOf(rCat).value_or(picture));
    return Rect::FromCorners(stage.StageCamera->WorldToScreen(Vec3(shown.Min, 0)),
                             stage.StageCamera->WorldToScreen(Vec3(shown.Max(), 0)));
}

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
    const Rect hole = ToOverlay(ShownArea(*step.FocusButton));
    step.FocusPosition = Vec3(hole.Center(), 0);
    step.FocusSize = hole.Size;
    return true;
}

Rect GameNavigation::ToOverlay(const Rect& rScreen) const {
    const Handle<RectTransform> overlay = Owner()->GetComponent<RectTransform>();
    return Rect::FromCorners(UITool::ScreenPointToLocalPointInRectangle(overlay, rScreen.Min, mRoot->UICamera),
                             UITool::ScreenPointToLocalPointInRectangle(overlay, rScreen.Max(), mRoot->UICamera));
}

Rect GameNavigation::HoleOf(const GameNavigationStep& rStep) const {
    const Rect fixed{Vec2(rStep.FocusPosition) - rStep.FocusSize / 2.0f, rStep.FocusSize};
    if (!rStep.FocusButtonPath.empty() || Cats.empty() || fixed.IsEmpty())
        return fixed;
    Rect held = ToOverlay(ShownArea(*Cats.front()));
    for (const Handle<StageCatObject>& cat : Cats)
        held = Around(held, ToOverlay(ShownArea(*cat)));
    held = {held.Min - RoomRoundCats, held.Size + 2.0f * RoomRoundCats};
    if (Around(fixed, held) == fixed)
        return fixed;
    const Vec2 size = glm::max(fixed.Size, held.Size);
    return {held.Center() - size / 2.0f, size};
}

void GameNavigation::DoTriggerSetting() {
    const GameNavigationStep& step = *mCurrentStep;
    const Rect hole = HoleOf(step);
    Mask->Owner()->SetActive(true);
    FocusRim->Owner()->SetActive(hole.Size != Vec2(0));
    Focus(Vec3(hole.Center(), 0), hole.Size);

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
