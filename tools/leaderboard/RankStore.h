#pragma once

#include "engine/store/Database.h"
#include "net/leaderboard/RankRecords.h"

namespace Game::Leaderboard {

/// The boards: one entry for each board and player, highest score first. Of two equal scores, the player who has been
/// on the board longer comes first.
class RankStore {
public:
    static constexpr int TopCount = 50;

    /// Creates the file and its folder when they are missing.
    explicit RankStore(const std::filesystem::path& rFile);

    /// Replaces the player's entry, also with a lower score, and gives the board as that player may see it: an
    /// identifier is all that proves who a player is, so those of the others are left empty.
    Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest);

private:
    int PlaceOf(const Net::UpdateRankParam& rRequest);
    std::vector<Net::RoleRankParam> Top(const Net::UpdateRankParam& rRequest);

    Orvane::Database mDatabase;
};

} // namespace Game::Leaderboard
