/*
 * Turns touches, the wheel and the Escape key into calls on the handlers of the objects concerned.
 * Each touch is hit-tested and its gesture led from press through moves to release, with the state
 * between frames kept by finger in mGestures. Events go to the nearest object, from the one hit
 * upwards, that has an enabled handler of the wanted kind. Handlers may switch this component off,
 * so its state is checked again after they have run.
 */
#include "engine/ui/pointer/EventSystem.h"

#include "engine/base/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

#include <set>

namespace Orvane {
namespace {

/// Pixels that a press may wander and still be a click.
constexpr float DragThreshold = 10;

// Emptied at the start of each frame and filled as touches are followed, so a finger counts only
// once its touch has had its turn.
struct FingersOverUi {
    std::set<int> Ids;
};

template <class THandler>
Handle<SceneObject> NearestWith(Handle<SceneObject> rObject) {
    for (; rObject; rObject = rObject->Parent())
        for (const Ptr<Component>& component : rObject->ComponentList())
            if (component->IsActiveAndEnabled() && dynamic_cast<THandler*>(component.get()))
                return rObject;
    return nullptr;
}

template <class THandler>
void Send(const Handle<SceneObject>& rObject, void (THandler::*rHook)(const PointerEvent&),
          const PointerEvent& rEvent) {
    if (!rObject)
        return;
    // Goes over a copy of the list, since a handler may add or remove components. Each one's state
    // is read just before its call, as an earlier handler may have disabled it.
    for (const Ptr<Component>& component : std::vector(rObject->ComponentList()))
        if (auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<THandler*>(component.get()) : nullptr)
            Guarded([&] { (handler->*rHook)(rEvent); });
}

} // namespace

EventSystem::Hit EventSystem::HitTest(Vec2 rScreenPoint) {
    Canvas::UpdateAll();
    // The first canvas with a hit wins, so the order of the list decides which one is on top.
    for (const Handle<Canvas>& canvas : Canvas::All())
        if (const Handle<SceneObject> target = canvas->HitTest(rScreenPoint))
            return {target, canvas->WorldCamera};
    return {};
}

bool EventSystem::IsPointerOverUi(int nFingerId) {
    return Runtime::Local<FingersOverUi>().Ids.contains(nFingerId);
}

void EventSystem::OnFrame() {
    Runtime::Local<FingersOverUi>().Ids.clear();
    for (const Touch& touch : Input::Touches())
        if (IsActiveAndEnabled())
            Follow(touch);
    if (Input::WheelDelta() != Vec2(0))
        Scroll();
    if (Input::WentDown(Key::Escape) && IsActiveAndEnabled())
        AnswerEscape();
}

void EventSystem::OnDisable() {
    Runtime::Local<FingersOverUi>().Ids.clear();
    // The map is emptied before any handler runs, so none can change it under the loop. With
    // nothing under the finger, a press gets its OnPointerUp and a drag its OnEndDrag, but there
    // is no click.
    for (const auto& [finger, gesture] : std::exchange(mGestures, {}))
        Release(gesture, nullptr);
}

void EventSystem::Follow(const Touch& rTouch) {
    const Hit hit = HitTest(rTouch.Position);
    if (hit.Target)
        Runtime::Local<FingersOverUi>().Ids.insert(rTouch.FingerId);

    // The gesture leaves the map while its handlers run, since one of them may disable this component.
    const auto known = mGestures.extract(rTouch.FingerId);
    // A touch whose beginning was not followed, such as one already down when this component was
    // enabled, is ignored until it ends.
    if (!known && rTouch.Phase != TouchPhase::Began)
        return;
    Gesture gesture = known ? known.mapped() : Press(rTouch, hit);
    // The exchange stores the new position and yields the old one: moving x from 100 to 112 gives
    // 12. A fresh press gives zero, so it does not move.
    gesture.Pointer.Delta = rTouch.Position - std::exchange(gesture.Pointer.Position, rTouch.Position);
    if (gesture.Pointer.Delta != Vec2(0))
        Move(gesture);
    // Only an ended touch passes on what lies under it, so one that is over for another reason
    // cannot click. If a handler has disabled this component, the gesture must be released here,
    // because OnDisable did not find it in the map.
    if (rTouch.IsOver() || !IsActiveAndEnabled())
        Release(gesture, rTouch.Phase == TouchPhase::Ended ? hit.Target : nullptr);
    else
        mGestures.emplace(rTouch.FingerId, gesture);
}

EventSystem::Gesture EventSystem::Press(const Touch& rTouch, const Hit& rHit) {
    Gesture gesture;
    gesture.Pointer = {.FingerId = rTouch.FingerId,
                       .Position = rTouch.Position,
                       .PressPosition = rTouch.Position,
                       .PressCamera = rHit.Viewer};
    // The two targets are sought separately, so a press on a button in a list can hold the button
    // and the list at once.
    gesture.Pressed = NearestWith<IPressHandler>(rHit.Target);
    gesture.Dragged = NearestWith<IDragHandler>(rHit.Target);
    Send(gesture.Pressed, &IPressHandler::OnPointerDown, gesture.Pointer);
    Send(gesture.Dragged, &IDragHandler::OnInitializePotentialDrag, gesture.Pointer);
    return gesture;
}

void EventSystem::Move(Gesture& rGesture) {
    const PointerEvent& pointer = rGesture.Pointer;
    if (!rGesture.IsDragging) {
        // Measured from where the press began, not from the last frame: an offset of (6, 8) is
        // exactly 10 and starts the drag. After that the finger may come back without ending it.
        if (!rGesture.Dragged || glm::distance(pointer.Position, pointer.PressPosition) < DragThreshold)
            return;
        rGesture.IsDragging = true;
        // A button in a list is not clicked by scrolling the list.
        if (rGesture.Pressed != rGesture.Dragged)
            Send(std::exchange(rGesture.Pressed, nullptr), &IPressHandler::OnPointerUp, pointer);
        Send(rGesture.Dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    Send(rGesture.Dragged, &IDragHandler::OnDrag, pointer);
}

void EventSystem::Release(const Gesture& rGesture, const Handle<SceneObject>& rOver) {
    Send(rGesture.Pressed, &IPressHandler::OnPointerUp, rGesture.Pointer);
    // A drag never ends in a click, even if the same object took the press. Otherwise the finger
    // must lift over the pressed object or something below it that has no press handler nearer.
    if (rGesture.IsDragging)
        Send(rGesture.Dragged, &IDragHandler::OnEndDrag, rGesture.Pointer);
    else if (NearestWith<IPressHandler>(rOver) == rGesture.Pressed)
        Send(rGesture.Pressed, &IPressHandler::OnPointerClick, rGesture.Pointer);
}

void EventSystem::AnswerEscape() {
    // Gathered from every canvas before any is tried, because a field being edited in a later
    // canvas still calls the whole thing off.
    std::vector<Handle<Button>> buttons;
    for (const Handle<Canvas>& canvas : Canvas::All()) {
        // Escape then ends the typing, and nothing more.
        if (std::ranges::any_of(canvas->Owner()->GetComponentsInChildren<InputField>(), &InputField::IsEditing))
            return;
        for (const Handle<Button>& button : canvas->Owner()->GetComponentsInChildren<Button>())
            if (button->AnswersEscape && button->IsInteractable())
                buttons.push_back(button);
    }
    // Whatever covers a button, such as a pop-up without one above it, keeps Escape from it as it keeps a finger.
    for (const Handle<Button>& button : buttons) {
        const PointerEvent pointer{.Position = button->GetRect().ScreenRect().Center()};
        const Handle<SceneObject> target = NearestWith<IPressHandler>(HitTest(pointer.Position).Target);
        // The button must be what a finger at its centre would press; the first one that passes
        // gets the click and ends the search.
        if (target == button->Owner()) {
            Send(target, &IPressHandler::OnPointerClick, pointer);
            return;
        }
    }
}

void EventSystem::Scroll() {
    const Hit hit = HitTest(Input::MousePosition());
    const PointerEvent pointer{
        .Position = Input::MousePosition(), .ScrollDelta = Input::WheelDelta(), .PressCamera = hit.Viewer};
    // Over a button in a list the wheel reaches the list, as long as nothing nearer handles
    // scrolling.
    Send(NearestWith<IScrollHandler>(hit.Target), &IScrollHandler::OnScroll, pointer);
}

} // namespace Orvane
