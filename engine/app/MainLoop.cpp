#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/assets/LoadQueue.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace Orvane {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A signal handler can reach nothing but a plain flag.
volatile std::sig_atomic_t WasSignalled = 0;

void CatchQuitSignals() {
    WasSignalled = 0;
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { WasSignalled = 1; });
}

} // namespace

void RunMainLoop(Window& rWindow) {
    CatchQuitSignals();
    const auto draw = [&rWindow] {
        if (!Application::IsPaused())
            rWindow.Present();
    };
    bool hasToldFailure = false;
    for (Clock::time_point previous = Clock::now(); !Application::IsQuitting();) {
        const Clock::time_point start = Clock::now();
        rWindow.PumpEvents();
        FrameLoop::RunFrame(Seconds(start - previous).count(), draw);
        previous = start;

        // Without a message box the window itself stays, to say what the game has shown in it, until it is closed.
        const std::optional<std::string>& failure = Application::StartFailure();
        const bool hasShownBox = failure && !std::exchange(hasToldFailure, true) && rWindow.ShowError(*failure);
        if (WasSignalled || hasShownBox)
            Application::Quit();
        else if (!LoadQueue::Instance().IsPending())
            std::this_thread::sleep_until(start + Seconds(1) / Application::TargetFrameRate());
    }
}

} // namespace Orvane
