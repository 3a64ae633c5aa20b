#pragma once

#include <string>

namespace Game::Leaderboard {

/// The body of an "UpdateRank" request as the game writes it.
std::string Request(const std::string& rId, const std::string& rScore, const std::string& rName = "Ann",
                    const std::string& rBoard = "Score");

} // namespace Game::Leaderboard
