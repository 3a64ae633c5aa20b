#pragma once

#include <string>

namespace Orvane::Testing {

struct ShellResult {
    int Status = 0;
    std::string Output; ///< both streams
};

/// Runs a command line to its end.
ShellResult RunShell(const std::string& rCommand);

} // namespace Orvane::Testing
