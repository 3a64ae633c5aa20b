#pragma once

/// The view system's codes on the event bus. Each is sent with the view's name.
namespace Game::Core::ViewEvent {

inline constexpr int VIEW_EVENT_OPENED = 100;
inline constexpr int VIEW_EVENT_CLOSE = 101;

} // namespace Game::Core::ViewEvent
