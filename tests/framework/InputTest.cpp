/*
 * Posts raw input events and checks what the touch, mouse and key components report after each
 * frame. Frame handles one event at a time, because states such as Began or a key going down last
 * for a single frame. The tests therefore depend on the exact sequence of events, and even an
 * unrelated one moves time on.
 */
#include "engine/input/Input.h"

#include "engine/scene/SceneObject.h"
#include "framework/input/InputManager.h"
#include "framework/input/JoystickInput.h"
#include "framework/input/TouchInput.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace Orvane::Framework {
namespace {

void Frame(InputEvent rEvent) {
    Input::Post(std::move(rEvent));
    Testing::RunFrames();
}

TEST(TouchInput, GivesSnapshotsOfTheTouchesThatExist) {
    const Handle<TouchInput> input = SceneObject::Create("Input")->AddComponent<TouchInput>();
    EXPECT_FALSE(input->GetTouch(0));
    Frame(FingerEvent{7, FingerAction::Press, {1, 2}});
    Frame(FingerEvent{8, FingerAction::Press, {30, 40}});
    // A copy taken before the finger moves. It has to keep position (30, 40) and Began afterwards,
    // while a new call sees the movement of 35 - 30 = 5.
    const TouchObject pressed = input->GetTouch(1).value();
    Frame(FingerEvent{8, FingerAction::Move, {35, 40}});

    EXPECT_EQ(input->TouchCount(), 2);
    EXPECT_EQ(pressed.position, Vec2(30, 40));
    EXPECT_EQ(pressed.phase, TouchPhase::Began);
    EXPECT_EQ(input->GetTouch(1).value().deltaPosition, Vec2(5, 0));
    // With two touches only the indexes 0 and 1 exist. They count touches and are not the finger
    // ids 7 and 8.
    EXPECT_FALSE(input->GetTouch(2));
    EXPECT_FALSE(input->GetTouch(-1));
}

TEST(MouseTouchMonitor, ReportsTheButtonAsATouchThatLagsBehind) {
    const Handle<MouseTouchMonitor> monitor = SceneObject::Create("Input")->AddComponent<MouseTouchMonitor>();
    std::vector<TouchPhase> phases;
    const auto step = [&](InputEvent rEvent) {
        Frame(std::move(rEvent));
        phases.push_back(monitor->TouchObj.phase);
    };
    step(MouseButtonEvent{MouseButton::Left, true, {10, 10}});
    // The mouse jumps ten units in the first of these frames and then rests, but Moved appears
    // only in the third. The two Stationary phases before it are the lag.
    for (int frame = 0; frame < 4; ++frame)
        step(MouseMoveEvent{{20, 10}});
    EXPECT_TRUE(monitor->IsTouched());
    step(MouseButtonEvent{MouseButton::Left, false, {20, 10}});

    using enum TouchPhase;
    EXPECT_THAT(phases, testing::ElementsAre(Began, Stationary, Stationary, Moved, Stationary, Ended));
    EXPECT_EQ(monitor->TouchObj.fingerId, -1000);
    EXPECT_FALSE(monitor->IsTouched());
}

TEST(InputManager, AddsTheAxesAndAsksOnlyTheKeyboardForKeys) {
    const Handle<InputManager> input = SceneObject::Create("Input")->AddComponent<InputManager>();
    Joystick::Instance().Set(0.8f, -0.5f);
    Frame(KeyEvent{Key::Right, true});
    // The stick gives 0.8 and the key 1, and the sum of 1.8 is limited to 1. Vertically only the
    // stick counts.
    EXPECT_EQ(input->Horizontal(), 1);
    EXPECT_EQ(input->Vertical(), -0.5f);

    Frame(KeyEvent{Key::Space, true});
    EXPECT_TRUE(input->IsKeyDown(InputKey::Jump));
    Frame(KeyEvent{Key::LeftShift, true});
    // Space is still held, but it went down a frame earlier, so only IsKey remains true.
    EXPECT_FALSE(input->IsKeyDown(InputKey::Jump));
    EXPECT_TRUE(input->IsKey(InputKey::Jump));
    // Both keys are held at this point, yet a combination of two flags matches neither.
    EXPECT_FALSE(input->IsKey(InputKey{int(InputKey::Jump) | int(InputKey::Run)}));
    Frame(KeyEvent{Key::LeftShift, false});
    EXPECT_TRUE(input->IsKeyUp(InputKey::Run));
    // The joystick cannot answer for keys at all, so the manager would fail if it asked there too.
    EXPECT_THROW(JoystickInput().IsKey(InputKey::Jump), NotImplementedError);
}

} // namespace
} // namespace Orvane::Framework
