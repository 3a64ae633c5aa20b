#pragma once

#include <filesystem>

namespace Orvane::Bench {

/// Writes what the cameras see now as a frame file. It needs an open window.
void CaptureFrame(const std::filesystem::path& rFile);

} // namespace Orvane::Bench
