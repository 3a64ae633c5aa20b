#pragma once

#include <functional>

namespace Orvane::FrameLoop {

/// Runs one frame, that many real seconds after the last. rDraw, when given, is called where the picture is due.
void RunFrame(double fRealSeconds, const std::function<void()>& rDraw = nullptr);

} // namespace Orvane::FrameLoop
