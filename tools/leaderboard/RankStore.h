#pragma once

#include "net/leaderboard/RankRecords.h"

#include <utility>

namespace Game::Leaderboard {

/// The boards: one entry for each board and player, highest score first. Of two equal scores, the player who has been
/// on the board longer comes first. A board keeps a limited number of entries: a new one beyond it pushes out the
/// lowest, which may be the new one itself.
class RankStore {
public:
    static constexpr int TopCount = 50;
    /// Of a uId, a name or an icon, in bytes. It keeps a full board within what the game accepts as a reply.
    static constexpr std::size_t LongestText = 256;

    virtual ~RankStore() = default;

    /// Replaces the player's entry, also with a lower score, and gives the board as that player may see it: an
    /// identifier is all that proves who a player is, so those of the others are left empty. A player pushed out of a
    /// full board is placed just past its end. Throws IoError when the boards are out of reach; the entry is then as it
    /// was, unless only the answer was lost on its way back.
    virtual Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest) = 0;

    /// How many entries the updates since the last call passed over: the boards' own data is no more trusted than a
    /// request, and an entry that holds no score the game can show, or no name or icon within its caps, is left out.
    int TakePassedOver() { return std::exchange(mPassedOver, 0); }

protected:
    void PassOver() { ++mPassedOver; }
    /// UTF-8 within the cap.
    static bool IsSoundText(const std::string& rText);

private:
    int mPassedOver = 0;
};

} // namespace Game::Leaderboard
