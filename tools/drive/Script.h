#pragma once

#include <filesystem>
#include <iosfwd>

namespace Orvane::Drive {

class Driver;

/// The commands, for --help.
std::string ScriptHelp();

/// Runs a script, one command a line, and quits the game; `tree` prints to rOutput. A line that starts with # is a
/// comment. A failure throws DriveError with the file's name, the line and the reason.
void RunScript(Driver& rDriver, std::istream& rScript, const std::filesystem::path& rFile, std::ostream& rOutput);

} // namespace Orvane::Drive
