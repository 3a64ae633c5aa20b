#pragma once

#include "net/leaderboard/RankRecords.h"

namespace Game::Leaderboard {

/// The boards: one entry for each board and player, highest score first. Of two equal scores, the player who has been
/// on the board longer comes first. A board keeps a limited number of entries: a new one beyond it pushes out the
/// lowest, which may be the new one itself.
class RankStore {
public:
    static constexpr int TopCount = 50;

    virtual ~RankStore() = default;

    /// Replaces the player's entry, also with a lower score, and gives the board as that player may see it: an
    /// identifier is all that proves who a player is, so those of the others are left empty. A player pushed out of a
    /// full board is placed just past its end. Throws IoError when the boards are out of reach; the entry is then as it
    /// was, unless only the answer was lost on its way back.
    virtual Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest) = 0;
};

} // namespace Game::Leaderboard
