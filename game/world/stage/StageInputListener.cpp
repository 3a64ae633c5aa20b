/*
 * Turns the first finger's state, read once a frame, into DragStart, Draging, DragEnd and Click
 * reports for one registered sprite. SelectAt gathers the candidates under the finger, StartPress
 * fixes the first of them as DragObject, and all later reports of that touch go to it. IsClicked
 * carries the previous frame's state, which is how a new touch and a lifted finger are recognized.
 * Callbacks may register, unregister or end the press while they run, so removals wait in Removes
 * until the end of the frame.
 */
#include "game/world/stage/StageInputListener.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/EventSystem.h"
#include "framework/input/TouchInput.h"

#include <algorithm>
#include <ranges>

namespace Game {
namespace {

/// A drag that ends within this many pixels of its start is a click as well.
constexpr float ClickSlop = 10;

constexpr Vec2 DebugFingerSize{0.1f};
constexpr Color DebugFingerColor{1, 0, 0, 0.6f};
constexpr Color DebugAreaColor{0, 0, 1, 0.6f};

// True only in the frame in which the first touch begins, which is enough because a press can
// start in no later frame of it.
bool TouchBeganOverUi() {
    const std::span<const Touch> touches = Input::Touches();
    return !touches.empty() && touches[0].Phase == TouchPhase::Began &&
           EventSystem::IsPointerOverUi(touches[0].FingerId);
}

} // namespace

void StageInputListener::Describe(TypeBuilder<StageInputListener>& rType) {
    rType.Field("StageCamera", &StageInputListener::StageCamera)
        .Field("DebugTemplate", &StageInputListener::DebugTemplate);
}

void StageInputListener::Register(const Handle<SpriteRenderer>& rSprite, const SICallback& rCallback, float fScale) {
    // Without this, a removal still waiting for the same pair would undo the new registration at
    // the end of the frame.
    std::erase(Removes, Removal{rSprite, rCallback});
    const Ptr<SIListenerObject> entry = EntryOf(rSprite);
    if (!entry)
        Listeners.push_back(std::make_shared<SIListenerObject>(SIListenerObject{rSprite, fScale, {rCallback}}));
    else if (std::ranges::count(entry->Listener, rCallback) == 0)
        entry->Listener.push_back(rCallback);
}

void StageInputListener::Unregister(const Handle<SpriteRenderer>& rSprite, const SICallback& rCallback) {
    Removes.push_back({rSprite, rCallback});
}

// IsClicked is left alone, so a finger that stays down does not start a new press on whatever lies
// under it.
void StageInputListener::EndPress(const Handle<SpriteRenderer>& rSprite) {
    if (DragObject && DragObject->Sprite == rSprite) {
        DragObject = nullptr;
        Dragged = false;
    }
}

// A new area goes to the end of the list, which StandInAt searches from the back. An area that is
// covered again keeps its place in that order.
void StageInputListener::Cover(const Handle<RectTransform>& rArea, const Handle<SpriteRenderer>& rSprite) {
    const auto found = std::ranges::find(mCoverings, rArea, &Covering::Area);
    if (found == mCoverings.end())
        mCoverings.push_back({rArea, rSprite});
    else
        found->Sprite = rSprite;
}

void StageInputListener::Uncover(const Handle<RectTransform>& rArea) {
    std::erase_if(mCoverings, [&](const Covering& rCovering) { return rCovering.Area == rArea; });
}

void StageInputListener::OnWake() {
    TSceneSingleton::OnWake();
    // Without a template there is no pool, and ShowDebugArea then returns at once.
    if (IsInstance() && DebugTemplate)
        DebugPool.emplace("InputListenerDebugPool", DebugTemplate->Owner());
}

void StageInputListener::OnFrame() {
    // Returns the previous frame's areas before SelectAt shows new ones.
    HideDebugAreas();
    Selectors.clear();
    const std::optional<TouchObject> touch = TouchInput::Instance().GetTouch(0);
    if (touch)
        OnTouchHeld(touch->position);
    else if (DragObject && IsClicked)
        FinishPress();
    // Set after the press is handled, because the code above needs to know whether a finger was
    // down in the frame before.
    IsClicked = touch.has_value();
    ApplyRemovals();
}

void StageInputListener::OnTouchHeld(Vec2 rPosition) {
    SelectAt(rPosition);
    if (!DragObject) {
        // A press can start only in the first frame of a touch, so a finger that slides onto a
        // sprite from elsewhere does not press it.
        if (!IsClicked && !Selectors.empty() && !TouchBeganOverUi())
            StartPress(rPosition);
    } else if (rPosition != DragLastPosition) {
        // DragLastPosition stays where the press began, so a finger that rests anywhere else goes
        // on reporting Draging every frame.
        Dragged = true;
        LastPosition = rPosition;
        Report(SIType::Draging, rPosition);
    }
}

void StageInputListener::StartPress(Vec2 rPosition) {
    DragObject = Selectors.front();
    // With the sprite at (2, 1) and the finger at (1.5, 1) the offset is (0.5, 0). When the finger
    // gets to (3, 1), adding the offset gives (3.5, 1).
    DragOffset = DragObject->Sprite->Owner()->LocalPosition() - StageCamera->ScreenToWorld(rPosition);
    DragStartTime = static_cast<float>(Time::Elapsed());
    DragLastPosition = LastPosition = rPosition;
    Dragged = false;
    Report(SIType::DragStart, rPosition);
}

void StageInputListener::FinishPress() {
    if (Dragged)
        Report(SIType::DragEnd, DragLastPosition);
    // A drag of 6 pixels reports DragEnd and then Click, one of 40 pixels DragEnd alone, and a
    // touch without movement Click alone. If a DragEnd callback ends the press, Report finds no
    // DragObject and the click reaches nobody.
    if (glm::distance(DragLastPosition, LastPosition) < ClickSlop)
        Report(SIType::Click, DragLastPosition);
    DragObject = nullptr;
    Dragged = false;
}

// Holding the entry in a local pointer keeps it alive when a callback clears DragObject, and
// walking a copy of its callbacks lets them register others meanwhile. The callbacks left in the
// copy still get this report.
void StageInputListener::Report(SIType nType, Vec2 rPosition) const {
    // Any callback may end the press.
    if (const Ptr<SIListenerObject> pressed = DragObject)
        for (const SICallback& callback : std::vector(pressed->Listener))
            callback(pressed->Sprite, nType, Vec3(rPosition, 0), DragOffset);
}

void StageInputListener::ApplyRemovals() {
    for (const Removal& removal : Removes)
        if (const Ptr<SIListenerObject> entry = EntryOf(removal.Sprite)) {
            std::erase(entry->Listener, removal.Callback);
            // An entry goes with its last callback, so a sprite that registers again later can
            // bring a new scale.
            if (entry->Listener.empty())
                std::erase(Listeners, entry);
        }
    Removes.clear();
}

Ptr<SIListenerObject> StageInputListener::EntryOf(const Handle<SpriteRenderer>& rSprite) const {
    const auto found = std::ranges::find(Listeners, rSprite, &SIListenerObject::Sprite);
    return found == Listeners.end() ? nullptr : *found;
}

void StageInputListener::SelectAt(Vec2 rPosition) {
    const Vec3 hit = StageCamera->ScreenToWorld(rPosition);
    ShowDebugArea(hit, DebugFingerSize, DebugFingerColor);
    const std::optional<Handle<SpriteRenderer>> standIn = StandInAt(rPosition, hit);
    for (const Ptr<SIListenerObject>& entry : Listeners) {
        if (!entry->Sprite || !entry->Sprite->Owner()->IsActive())
            continue;
        if (standIn) {
            if (entry->Sprite == *standIn)
                Selectors.push_back(entry);
            continue;
        }
        ShowDebugArea(entry->Sprite->Owner()->Position(), TouchArea(*entry->Sprite, entry->Scale).Size, DebugAreaColor);
        if (CheckBounds(*entry->Sprite, hit, entry->Scale))
            Selectors.push_back(entry);
    }
    // The finger takes what it sees: a picture that is solid under it before an empty margin, and of those the one
    // drawn on top.
    std::ranges::sort(Selectors, std::ranges::greater(), [&](const Ptr<SIListenerObject>& rEntry) {
        const SpriteRenderer& sprite = *rEntry->Sprite;
        // Pairs compare their first member first: a sprite solid under the finger with rank 3
        // comes before one with rank 9 that is empty there. Between two solid ones the higher rank
        // wins.
        return std::pair(sprite.IsSolidAt(hit), Graphics::RankOf(sprite, *StageCamera));
    });
}

// Coverings are tested with the screen position and tags with the point on the stage. The result
// can hold a null sprite, which blocks the touch, whereas nullopt lets the usual hit test go
// ahead.
std::optional<Handle<SpriteRenderer>> StageInputListener::StandInAt(Vec2 rPosition, Vec3 rHit) const {
    const auto isShownAt = [&](const Covering& rCovering) {
        return rCovering.Area && rCovering.Area->Owner()->IsActive() &&
               rCovering.Area->ScreenRect().Contains(rPosition);
    };
    const auto covering = std::ranges::find_if(mCoverings | std::views::reverse, isShownAt);
    if (covering != (mCoverings | std::views::reverse).end())
        return covering->Sprite;
    if (Handle<SpriteRenderer> tagged = TagOwnerAt ? TagOwnerAt(rHit) : nullptr)
        return tagged;
    return std::nullopt;
}

// Centred on the object's position. A picture of 2 by 1 with an fScale of 1.5 and an accumulated
// scale of 2 gives an area of 6 by 3.
Rect StageInputListener::TouchArea(const SpriteRenderer& rSprite, float fScale) const {
    Vec3 scale(1);
    const Vec2 center = CalceTrasnform(*rSprite.Owner(), scale);
    const Vec2 size = rSprite.Bounds().Size * fScale * Vec2(scale);
    return {center - size / 2.0f, size};
}

bool StageInputListener::CheckBounds(const SpriteRenderer& rSprite, Vec2 rHit, float fScale) const {
    const Rect area = TouchArea(rSprite, fScale);
    // An area of 6 by 3 reaches 3 units to either side of its centre and 1.5 up and down, with the
    // edge itself included.
    return glm::all(glm::lessThanEqual(glm::abs(rHit - area.Center()), area.Size / 2.0f));
}

// Climbs to Root, or to an object without a parent, and adds up positions and scales on the way
// back down. Callers pass rScale as 1, and it comes back holding the product of the scales passed
// through, with z kept at 1.
Vec3 StageInputListener::CalceTrasnform(const SceneObject& rObject, Vec3& rScale) const {
    const bool isTop = &rObject == Root.Get() || !rObject.Parent();
    const Vec3 origin = isTop ? Vec3(0) : CalceTrasnform(*rObject.Parent(), rScale);
    rScale *= Vec3(Vec2(rObject.LocalScale()), 1);
    return isTop ? rObject.LocalPosition() : origin + rObject.LocalPosition() * rScale;
}

void StageInputListener::ShowDebugArea(Vec3 rCenter, Vec2 rSize, Color rColor) {
    if (!DebugPool)
        return;
    const Handle<SceneObject> area = DebugObjects.emplace_back(DebugPool->Alloc());
    area->SetParent(Owner());
    area->SetActive(true);
    area->SetPosition(rCenter);
    area->SetLocalScale(DebugTemplate->Owner()->LocalScale());
    // Dividing by the world scale makes the area rSize large in the world whatever canvas it is
    // on: 0.1 at a world scale of 0.01 needs a size of 10. The parent and the local scale have to
    // be set before this.
    area->GetComponent<RectTransform>()->SetSizeDelta(rSize / Vec2(area->WorldScale()));
    area->GetComponent<Image>()->SetColor(rColor);
}

// DebugObjects is filled only when the pool exists, so the loop does not reach a missing pool.
void StageInputListener::HideDebugAreas() {
    for (const Handle<SceneObject>& area : DebugObjects)
        DebugPool->Free(area);
    DebugObjects.clear();
}

} // namespace Game
