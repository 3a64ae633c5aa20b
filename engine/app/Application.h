#pragma once

#include <optional>
#include <string>

/// The running program, as the player's system sees it.
namespace Orvane::Application {

enum class Platform { Linux, Windows, MacOs, Android, Ios };

Platform RunningPlatform();

/// Frames a second; the loop sleeps for the rest of each frame's time.
int TargetFrameRate();
void SetTargetFrameRate(int nRate);

/// Hands an address to the system's browser. A failure is logged as a warning.
void OpenUrl(const std::string& rUrl);
std::string Clipboard();
void SetClipboard(const std::string& rText);

/// Components hear of each change once.
bool IsFocused();
void SetFocused(bool bIsFocused);
bool IsPaused();
void SetPaused(bool bIsPaused);

/// While something of the system's, such as an advert, covers the program, game time stands still and the components
/// are told of a pause; but frames are still drawn. Covers may overlap.
void BeginCover();
void EndCover();

/// Ends the program after this frame, as closing the window does.
void Quit();
bool IsQuitting();

/// For a launch that cannot go on: logs "The game cannot start. " and the reason as an error. The main loop then shows
/// that line in a message box over the window and ends the program once the player has closed it, or, where there is
/// no box, when the window is closed; the exit status is a failure. The first reason is the one kept.
void FailToStart(std::string_view rReason);
/// The line that FailToStart logged, or none.
const std::optional<std::string>& StartFailure();

} // namespace Orvane::Application
