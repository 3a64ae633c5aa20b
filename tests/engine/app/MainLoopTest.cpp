/*
 * Drives the main loop, the window and the application state with real SDL events and signals,
 * using an offscreen window of 100 by 200. Deliver queues events, has the window pump them and
 * then runs one frame, after which input and components show the outcome. A listener component
 * records the changes of focus and pause it hears and can run an action in each frame.
 */
#include "engine/app/MainLoop.h"
#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Frames.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Orvane {
namespace {

struct Listener : Component {
    void OnFrame() override { EachFrame(); }
    void OnApplicationFocus(bool bHasFocus) override { Heard.emplace_back(bHasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool bIsPaused) override { Heard.emplace_back(bIsPaused ? "pause" : "resume"); }

    // The default does nothing, but it must not be empty: OnFrame calls it without a check, and an
    // empty std::function would throw.
    std::function<void()> EachFrame = [] {};
    std::vector<std::string> Heard;
};

struct MainLoopTest : testing::Test {
    void Deliver(std::initializer_list<SDL_Event> rEvents) {
        // SDL_PushEvent takes a pointer to a mutable event, and the elements of an initializer
        // list are const, so each one is copied.
        for (SDL_Event event : rEvents)
            SDL_PushEvent(&event);
        Offscreen.PumpEvents();
        Testing::RunFrames();
    }

    static SDL_Event WindowEvent(SDL_WindowEventID nKind) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(nKind)}};
    }

    Window Offscreen{{.Size = {{100, 200}}, .IsOffscreen = true}};
    Handle<Listener> Game = SceneObject::Create("Game")->AddComponent<Listener>();
};

TEST_F(MainLoopTest, KeepsToTheTargetRateUntilASignalEndsIt) {
    Application::SetTargetFrameRate(50);
    Game->EachFrame = [] {
        if (Time::FrameCount() == 11)
            std::raise(SIGTERM);
    };
    RunMainLoop(Offscreen);
    // Puts both signals back to their default action, so that they can end the test program again
    // once the loop is over.
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, SIG_DFL);
    EXPECT_EQ(Time::FrameCount(), 11);
    // At 50 frames a second, eleven frames have ten gaps of 20 ms between them, so 0.2 seconds,
    // less a little for rounding.
    EXPECT_GE(Time::RealSinceStartup(), 0.199);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MainLoopTest, PointersArriveAsScreenPoints) {
    Deliver(
        {{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 30}},
         {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 5, .x = 0.5f, .y = 0.25f}}});
    ASSERT_EQ(Input::Touches().size(), 2u);
    // SDL counts y downwards and the screen upwards: 200 - 30 = 170. Finger positions are
    // fractions of the window, so 0.5 and 0.25 become 50 and 200 - 50 = 150.
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(10, 170));
    EXPECT_EQ(Input::Touches()[1].Position, Vec2(50, 150));
}

TEST_F(MainLoopTest, ComponentsHearEachChangeOfStateOnce) {
    Testing::RunFrames();
    Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
             WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
             WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
             WindowEvent(SDL_WINDOWEVENT_RESTORED),
             WindowEvent(SDL_WINDOWEVENT_MAXIMIZED),
             WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
             {.type = SDL_QUIT}});
    // The first gain of focus brings no news and is not heard, nor is the maximizing.
    EXPECT_THAT(Game->Heard, testing::ElementsAre("blur", "pause", "resume", "focus"));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(WindowTest, ParsesOnlySizesThatAWindowCanHave) {
    EXPECT_EQ(Window::ParseSize("480x854"), glm::ivec2(480, 854));
    // Zero, signs, leftovers and numbers too large for an int are refused. In 0x854 the x parts a
    // width of 0 from the height; it is no hexadecimal prefix.
    for (const char* text : {"", "480", "480x", "x854", "0x854", "-480x854", "480x854x1", "99999999999x854"})
        EXPECT_THROW(Window::ParseSize(text), FormatError) << text;
}

} // namespace
} // namespace Orvane
