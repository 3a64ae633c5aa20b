#pragma once

#include "net/leaderboard/RankRecords.h"

#include <string_view>

namespace Game::Leaderboard {

/// Reads an "UpdateRank" request, trusting nothing in it. Throws FormatError, with a reason for the sender, when it is
/// malformed, names an unknown board or holds a score that the game cannot show.
Net::UpdateRankParam ReadRankRequest(std::string_view rBody);

} // namespace Game::Leaderboard
