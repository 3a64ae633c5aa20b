/*
 * Holds the run's state in one struct and wraps the SDL calls for the platform, the browser and
 * the clipboard. The setters for focus and pause compare with the stored state first, so that a
 * repeated call tells the scene nothing. Quit and FailToStart stop nothing themselves: they record
 * a state that the main loop reads.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <utility>

namespace Orvane::Application {
namespace {

constexpr int DefaultFrameRate = 60;

struct ApplicationState {
    int TargetFrameRate = DefaultFrameRate;
    bool IsFocused = true;
    bool IsPaused = false;
    bool IsQuitting = false;
    std::optional<std::string> StartFailure;
    int CoverCount = 0;
    float UncoveredTimeScale = 1;
};

ApplicationState& State() {
    return Runtime::Local<ApplicationState>();
}

/// Tests and scripts must not open a browser on the developer's desktop.
bool HasDisplay() {
    // SDL gives null here while no video driver is running.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

Platform RunningPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows")
        return Platform::Windows;
    if (name == "Mac OS X")
        return Platform::MacOs;
    if (name == "Android")
        return Platform::Android;
    return name == "iOS" ? Platform::Ios : Platform::Linux;
}

int TargetFrameRate() {
    return State().TargetFrameRate;
}

void SetTargetFrameRate(int nRate) {
    // Zero or less restores the default, which also keeps the main loop from dividing by zero when
    // it works out its sleep.
    State().TargetFrameRate = nRate > 0 ? nRate : DefaultFrameRate;
}

void OpenUrl(const std::string& rUrl) {
    Log::Info("Opening {0}", rUrl);
    if (HasDisplay() && SDL_OpenURL(rUrl.c_str()) != 0)
        Log::Warning("Cannot open {0}: {1}", rUrl, SDL_GetError());
}

std::string Clipboard() {
    // SDL allocates the text, so SDL_free must release it, once the string to return has been made
    // from it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& rText) {
    if (SDL_SetClipboardText(rText.c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {0}", SDL_GetError());
}

bool IsFocused() {
    return State().IsFocused;
}

void SetFocused(bool bIsFocused) {
    if (std::exchange(State().IsFocused, bIsFocused) == bIsFocused)
        return;
    if (!bIsFocused)
        Input::Post(FocusLostEvent{});
    Scene::Current().NotifyFocus(bIsFocused);
}

bool IsPaused() {
    return State().IsPaused;
}

void SetPaused(bool bIsPaused) {
    // The flag changes even under a cover, but the components have already heard of a pause by
    // then. EndCover reads the flag and tells them to go on only if it is false.
    if (std::exchange(State().IsPaused, bIsPaused) != bIsPaused && State().CoverCount == 0)
        Scene::Current().NotifyPause(bIsPaused);
}

void BeginCover() {
    // Only the first cover saves the time scale; a second would save the 0 set below, and time
    // would stay stopped after the last EndCover.
    if (State().CoverCount++ > 0)
        return;
    State().UncoveredTimeScale = Time::Scale();
    Time::SetScale(0);
    if (!IsPaused())
        Scene::Current().NotifyPause(true);
}

void EndCover() {
    if (--State().CoverCount > 0)
        return;
    Time::SetScale(State().UncoveredTimeScale);
    if (!IsPaused())
        Scene::Current().NotifyPause(false);
}

void Quit() {
    State().IsQuitting = true;
}

bool IsQuitting() {
    return State().IsQuitting;
}

void FailToStart(std::string_view rReason) {
    std::optional<std::string>& failure = State().StartFailure;
    if (failure)
        return;
    failure = fmt::format("The game cannot start. {0}", rReason);
    Log::Error("{0}", *failure);
}

const std::optional<std::string>& StartFailure() {
    return State().StartFailure;
}

} // namespace Orvane::Application
