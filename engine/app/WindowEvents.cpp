/*
 * Translates SDL events into the engine's own: fingers, mouse, keys and text are posted to Input,
 * while focus, minimising, background and quit requests go to Application. Events of other kinds
 * are dropped. Positions pass through Screen::FlipY on the way, as SDL counts y downwards from the
 * top.
 */
#include "engine/app/WindowEvents.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <SDL_events.h>

namespace Orvane {
namespace {

void PostFinger(const SDL_TouchFingerEvent& rEvent, FingerAction nAction) {
    // SDL gives finger positions as fractions of the window, so they are scaled first: (0.5, 0.25)
    // on a 480x800 screen becomes (240, 200), still counted from the top.
    Input::Post(FingerEvent{rEvent.fingerId, nAction, Screen::FlipY(Vec2(rEvent.x, rEvent.y) * Screen::Size())});
}

void PostMouseButton(const SDL_MouseButtonEvent& rEvent) {
    const auto post = [&](MouseButton nButton) {
        Input::Post(MouseButtonEvent{nButton, rEvent.state == SDL_PRESSED, Screen::FlipY({rEvent.x, rEvent.y})});
    };
    switch (rEvent.button) {
    case SDL_BUTTON_LEFT: return post(MouseButton::Left);
    case SDL_BUTTON_RIGHT: return post(MouseButton::Right);
    case SDL_BUTTON_MIDDLE: return post(MouseButton::Middle);
    default: return;
    }
}

void DeliverStateChange(const SDL_WindowEvent& rEvent) {
    switch (rEvent.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    // A minimised window can come back maximised, so this ends the pause just as a restore does.
    // Where nothing was paused, SetPaused ignores the call.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    default: return;
    }
}

} // namespace

void DeliverWindowEvent(const SDL_Event& rEvent) {
    switch (rEvent.type) {
    case SDL_FINGERDOWN: return PostFinger(rEvent.tfinger, FingerAction::Press);
    case SDL_FINGERMOTION: return PostFinger(rEvent.tfinger, FingerAction::Move);
    case SDL_FINGERUP: return PostFinger(rEvent.tfinger, FingerAction::Lift);
    case SDL_MOUSEMOTION: return Input::Post(MouseMoveEvent{Screen::FlipY({rEvent.motion.x, rEvent.motion.y})});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseButton(rEvent.button);
    case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{{rEvent.wheel.preciseX, rEvent.wheel.preciseY}});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The scancode stands for the key's place on the keyboard, not its letter, and the cast
        // needs Key to use SDL's numbers. Typed characters arrive separately, as SDL_TEXTINPUT.
        return Input::Post(KeyEvent{static_cast<Key>(rEvent.key.keysym.scancode), rEvent.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT: return Input::Post(TextEvent{rEvent.text.text});
    case SDL_WINDOWEVENT: return DeliverStateChange(rEvent.window);
    case SDL_APP_WILLENTERBACKGROUND: return Application::SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return Application::SetPaused(false);
    case SDL_QUIT: return Application::Quit();
    default: return;
    }
}

} // namespace Orvane
