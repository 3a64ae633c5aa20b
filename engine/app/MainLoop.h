#pragma once

namespace Orvane {

class Window;

/// Runs frames in real time until the application quits. SIGINT and SIGTERM quit it as closing the window does.
void RunMainLoop(Window& rWindow);

} // namespace Orvane
