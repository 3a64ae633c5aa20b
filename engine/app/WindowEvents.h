#pragma once

union SDL_Event;

namespace Orvane {

/// Turns one of the window system's events into input, or into a change of the application's state.
void DeliverWindowEvent(const SDL_Event& rEvent);

} // namespace Orvane
