#pragma once

#include <map>
#include <string>

namespace Game::Leaderboard {

/// The counts of the service's trouble lines added up by what they count, such as "past the rate (429)".
std::map<std::string, int> LoggedCounts(const std::string& rOutput);

} // namespace Game::Leaderboard
