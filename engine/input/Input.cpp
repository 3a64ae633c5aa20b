/*
 * Turns posted events into the state that the program reads during one frame. Post only queues;
 * BeginFrame clears what lasts a single frame, then applies events from the front until one is
 * refused. That event and those behind it stay queued, so a press and release that arrive together
 * show up in two frames instead of cancelling out. Mouse moves and the left button also pass
 * through the TouchTracker as a finger.
 */
#include "engine/input/Input.h"

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"
#include "engine/input/TouchTracker.h"

#include <deque>
#include <set>

namespace Orvane::Input {
namespace {

// A FingerEvent with this number would be taken for the mouse.
constexpr std::int64_t MouseFinger = -1;

/// Keys or mouse buttons. Each changes at most once a frame.
template <class TButton>
struct Buttons {
    std::set<TButton> Held;
    std::set<TButton> Changed;

    bool WentDown(TButton nButton) const { return Changed.contains(nButton) && Held.contains(nButton); }
    bool WentUp(TButton nButton) const { return Changed.contains(nButton) && !Held.contains(nButton); }

    void Set(TButton nButton, bool bDown) {
        // Only a real change is noted: a repeated down of a held key inserts nothing, so WentDown
        // stays false while WasStruck is true.
        if (bDown ? Held.insert(nButton).second : Held.erase(nButton) > 0)
            Changed.insert(nButton);
    }

    void ReleaseAll() {
        // merge leaves behind what Changed already contains, so Held still has to be cleared. A
        // button pressed earlier in this frame then reads as gone up.
        Changed.merge(Held);
        Held.clear();
    }
};

/// Each Apply returns false when its event has to wait for a later frame; those after it wait too, to keep the order.
struct InputState {
    std::deque<InputEvent> Waiting;
    TouchTracker Fingers;
    Buttons<MouseButton> Mouse;
    Buttons<Key> Keys;
    std::set<Key> Struck;
    Vec2 MousePosition{0};
    Vec2 Wheel{0};
    std::string Typed;

    bool Apply(const FingerEvent& rEvent) { return Fingers.Apply(rEvent); }

    bool Apply(const MouseMoveEvent& rEvent) {
        // With no button down the tracker ignores the move and accepts it, so plain hovering still
        // updates the position.
        if (!Fingers.Apply({MouseFinger, FingerAction::Move, rEvent.Position}))
            return false;
        MousePosition = rEvent.Position;
        return true;
    }

    bool Apply(const MouseButtonEvent& rEvent) {
        // Both refusals come before anything is written, so the event can be applied again as a
        // whole in a later frame.
        if (Mouse.Changed.contains(rEvent.Button))
            return false;
        const FingerAction action = rEvent.IsDown ? FingerAction::Press : FingerAction::Lift;
        if (rEvent.Button == MouseButton::Left && !Fingers.Apply({MouseFinger, action, rEvent.Position}))
            return false;
        Mouse.Set(rEvent.Button, rEvent.IsDown);
        MousePosition = rEvent.Position;
        return true;
    }

    bool Apply(const WheelEvent& rEvent) {
        Wheel += rEvent.Notches;
        return true;
    }

    /// Keys and text do not share a frame in the other order, so a reader takes the keys first and then the text.
    bool Apply(const KeyEvent& rEvent) {
        // Struck is checked as well because a repeat does not enter Changed; a second repeat, or a
        // release after one, therefore waits. After the text "a", a key going down waits too, but
        // a key going up need not.
        if (Keys.Changed.contains(rEvent.Code) || Struck.contains(rEvent.Code) || (rEvent.IsDown && !Typed.empty()))
            return false;
        Keys.Set(rEvent.Code, rEvent.IsDown);
        if (rEvent.IsDown)
            Struck.insert(rEvent.Code);
        return true;
    }

    bool Apply(const TextEvent& rEvent) {
        Typed += rEvent.Text;
        return true;
    }

    // Later releases of the same keys find nothing held and change nothing.
    bool Apply(const FocusLostEvent&) {
        Fingers.CancelAll();
        Mouse.ReleaseAll();
        Keys.ReleaseAll();
        return true;
    }
};

InputState& State() {
    return Runtime::Local<InputState>();
}

float EitherHeld(Key nFirst, Key nSecond) {
    return IsHeld(nFirst) || IsHeld(nSecond) ? 1 : 0;
}

} // namespace

std::span<const Touch> Touches() {
    return State().Fingers.Touches();
}

Vec2 MousePosition() {
    return State().MousePosition;
}

Vec2 WheelDelta() {
    return State().Wheel;
}

bool IsHeld(MouseButton nButton) {
    return State().Mouse.Held.contains(nButton);
}

bool WentDown(MouseButton nButton) {
    return State().Mouse.WentDown(nButton);
}

bool WentUp(MouseButton nButton) {
    return State().Mouse.WentUp(nButton);
}

bool IsHeld(Key nKey) {
    return State().Keys.Held.contains(nKey);
}

bool WentDown(Key nKey) {
    return State().Keys.WentDown(nKey);
}

bool WentUp(Key nKey) {
    return State().Keys.WentUp(nKey);
}

bool WasStruck(Key nKey) {
    return State().Struck.contains(nKey);
}

const std::string& TypedText() {
    return State().Typed;
}

float Axis(std::string_view rName) {
    // Opposite directions cancel out: Right with A gives 1 - 1 = 0, while Right with D is still 1.
    if (rName == "Horizontal")
        return EitherHeld(Key::Right, Key::D) - EitherHeld(Key::Left, Key::A);
    if (rName == "Vertical")
        return EitherHeld(Key::Up, Key::W) - EitherHeld(Key::Down, Key::S);
    throw ArgumentError("There is no input axis \"{0}\".", rName);
}

void Post(InputEvent rEvent) {
    State().Waiting.push_back(std::move(rEvent));
}

void BeginFrame() {
    InputState& state = State();
    state.Fingers.BeginFrame();
    state.Mouse.Changed.clear();
    state.Keys.Changed.clear();
    state.Struck.clear();
    state.Wheel = Vec2(0);
    state.Typed.clear();

    const auto apply = [&](const auto& rEvent) { return state.Apply(rEvent); };
    // An event is removed only once it has been applied.
    while (!state.Waiting.empty() && std::visit(apply, state.Waiting.front()))
        state.Waiting.pop_front();
}

} // namespace Orvane::Input
