#pragma once

#include "engine/store/Database.h"
#include "tools/leaderboard/RankStore.h"

namespace Game::Leaderboard {

/// The boards in one SQLite file. A player's place is a count of the entries above along the board's index, so it
/// costs time in proportion to the board.
class SqliteRankStore : public RankStore {
public:
    /// Creates the file and its folder when they are missing.
    SqliteRankStore(const std::filesystem::path& rFile, int nMostEntries);

    Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest) override;

private:
    bool IsOnBoard(const Net::UpdateRankParam& rRequest);
    void Trim(const std::string& rBoard);
    int PlaceOf(const Net::UpdateRankParam& rRequest);
    std::vector<Net::RoleRankParam> Top(const Net::UpdateRankParam& rRequest);

    Orvane::Database mDatabase;
    int mMostEntries;
};

} // namespace Game::Leaderboard
