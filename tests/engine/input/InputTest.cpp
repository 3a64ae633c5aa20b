/*
 * Checks how posted input events are spread over frames and turned into touches, buttons, keys and
 * text. Posting only queues an event; the next frame takes as many as it can show without losing a
 * step and leaves the rest for later frames. The cases post whole sequences at once and then read
 * the state frame by frame, often as short strings that give finger, phase and position.
 */
#include "engine/input/Input.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using testing::ElementsAre;
using Testing::RunFrames;

// Press and release are queued together, before any frame can come between them.
void Click(Vec2 rPoint) {
    Input::Post(MouseButtonEvent{MouseButton::Left, true, rPoint});
    Input::Post(MouseButtonEvent{MouseButton::Left, false, rPoint});
}

/// Each of the next frames' touches, as "<finger><phase's initial>@<x>".
std::vector<std::string> NextFrames(int nCount) {
    // The phase is used as an index into the letters BMSEC, so they must stay in the order of the
    // enum.
    std::vector<std::string> frames(nCount);
    for (std::string& frame : frames) {
        RunFrames();
        for (const Touch& touch : Input::Touches())
            frame +=
                fmt::format("{0}{1}@{2} ", touch.FingerId, "BMSEC"[static_cast<int>(touch.Phase)], touch.Position.x);
    }
    return frames;
}

TEST(InputTest, ClicksWithinOneFrameAreSeparateTouches) {
    Click({1, 0});
    Click({2, 0});
    // Each click needs a frame to begin and one to end, and the second begins only after a frame
    // without touches.
    EXPECT_THAT(NextFrames(6), ElementsAre("0B@1 ", "0E@1 ", "", "0B@2 ", "0E@2 ", ""));
}

TEST(InputTest, ADragBeginsWhereThePressWasHoweverFastItMoves) {
    Input::Post(MouseMoveEvent{{9, 0}});
    Input::Post(MouseButtonEvent{MouseButton::Left, true, {1, 0}});
    Input::Post(MouseMoveEvent{{3, 0}});
    Input::Post(MouseMoveEvent{{7, 0}});
    // The touch begins at the press, not at the moves already queued behind it. Those are merged
    // in the next frame into one step from 1 to 7, hence the delta of 6.
    EXPECT_THAT(NextFrames(2), ElementsAre("0B@1 ", "0M@7 "));
    EXPECT_EQ(Input::Touches()[0].DeltaPosition, Vec2(6, 0));
    EXPECT_THAT(NextFrames(1), ElementsAre("0S@7 "));
    EXPECT_TRUE(Input::IsHeld(MouseButton::Left));
}

TEST(InputTest, FingersKeepTheirIdsAndAFreedIdIsReused) {
    Input::Post(FingerEvent{70, FingerAction::Press, {1, 0}});
    Input::Post(FingerEvent{71, FingerAction::Press, {2, 0}});
    Input::Post(FingerEvent{70, FingerAction::Lift, {1, 0}});
    // Fingers 70 and 71 get the ids 0 and 1. A lift queued along with its press shows a frame
    // later, so the touch is seen to begin first.
    EXPECT_THAT(NextFrames(3), ElementsAre("0B@1 1B@2 ", "0E@1 1S@2 ", "1S@2 "));
    Input::Post(FingerEvent{72, FingerAction::Press, {3, 0}});
    // The new finger takes the freed 0, but is listed after the finger that was there before it.
    EXPECT_THAT(NextFrames(1), ElementsAre("1S@2 0B@3 "));
}

TEST(InputTest, TapsCountUpOnlyWhenQuickAndClose) {
    const auto tapCount = [](Vec2 rPoint) {
        Click(rPoint);
        RunFrames();
        const int count = Input::Touches()[0].TapCount;
        // Two more frames let the touch end and vanish, so that the next tap is again the first in
        // the list.
        RunFrames(2);
        return count;
    };
    EXPECT_EQ(tapCount({0, 0}), 1);
    EXPECT_EQ(tapCount({5, 0}), 2);
    EXPECT_EQ(tapCount({500, 0}), 1);
    // The place is the same as before, so only the time that has passed can start the count over.
    Testing::RunSeconds(1);
    EXPECT_EQ(tapCount({500, 0}), 1);
}

TEST(InputTest, OtherButtonsAndTheWheelAreNoTouches) {
    Input::Post(MouseButtonEvent{MouseButton::Right, true, {4, 5}});
    Input::Post(WheelEvent{{0, 1}});
    Input::Post(WheelEvent{{0, 2}});
    EXPECT_THAT(NextFrames(1), ElementsAre(""));
    EXPECT_TRUE(Input::WentDown(MouseButton::Right));
    EXPECT_EQ(Input::MousePosition(), Vec2(4, 5));
    // Turns of the wheel within one frame add up, 1 + 2 = 3, and are gone in the next.
    EXPECT_EQ(Input::WheelDelta(), Vec2(0, 3));
    RunFrames();
    EXPECT_EQ(Input::WheelDelta(), Vec2(0));
}

TEST(InputTest, AKeyGoesDownOnceRepeatsAndGoesUp) {
    const Key left = KeyNamed("left").value();
    for (const bool isDown : {true, true, false})
        Input::Post(KeyEvent{left, isDown});
    const auto next = [] {
        RunFrames();
        return std::tuple(Input::WentDown(Key::Left), Input::WasStruck(Key::Left), Input::WentUp(Key::Left),
                          Input::Axis("Horizontal"));
    };
    // Each event of the same key takes a frame of its own. The second press without a release is a
    // repeat: it strikes the key again, but the key does not go down again.
    EXPECT_EQ(next(), std::tuple(true, true, false, -1));
    EXPECT_EQ(next(), std::tuple(false, true, false, -1));
    EXPECT_EQ(next(), std::tuple(false, false, true, 0));
    EXPECT_EQ(next(), std::tuple(false, false, false, 0));
}

TEST(InputTest, AKeyStruckAfterTypingWaitsForTheNextFrame) {
    Input::Post(TextEvent{"a"});
    Input::Post(TextEvent{"b"});
    Input::Post(KeyEvent{Key::Backspace, true});
    RunFrames();
    EXPECT_EQ(Input::TypedText(), "ab");
    // The key was struck after the text was typed. Reported in the same frame, that order would be
    // lost, and a reader could not tell which letters the backspace is meant for.
    EXPECT_FALSE(Input::WasStruck(Key::Backspace));
    RunFrames();
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_TRUE(Input::WasStruck(Key::Backspace));
}

TEST(InputTest, LosingFocusLetsGoOfEverything) {
    Input::Post(MouseButtonEvent{MouseButton::Left, true, {1, 0}});
    Input::Post(KeyEvent{Key::W, true});
    RunFrames();
    Input::Post(FocusLostEvent{});
    // The touch is cancelled, not ended, so that losing the focus does not look like a finished
    // tap.
    EXPECT_THAT(NextFrames(2), ElementsAre("0C@1 ", ""));
    EXPECT_FALSE(Input::IsHeld(MouseButton::Left));
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

} // namespace
} // namespace Orvane
