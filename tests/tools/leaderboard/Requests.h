#pragma once

#include <string>

namespace Game::Leaderboard {

/// The body of an "UpdateRank" request as the game writes it.
std::string Request(const std::string& rId, const std::string& rScore, const std::string& rName = "Ann",
                    const std::string& rBoard = "Score");

/// Posts the request and gives the place of the player and the names on the board, as in "1 Ann Bo", or else the
/// status and the body of the refusal, as in "400 There is no such board.". It waits as long as a slow machine may
/// take.
std::string StandingAfter(int nPort, const std::string& rRequest);

} // namespace Game::Leaderboard
