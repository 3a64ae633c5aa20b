#pragma once

#include "engine/store/Database.h"
#include "tools/leaderboard/RankStore.h"

#include <sys/types.h>

#include <memory>
#include <optional>

namespace Game::Leaderboard {

/// The boards in one SQLite file with a write-ahead log, so that another program that reads it never holds up an
/// update. A player's place is a count of the entries above along the board's index, so it costs time in proportion to
/// the board. Nothing in the file is trusted: an entry whose score the game cannot show, or whose uId, name or icon is
/// no text within its cap, is passed over, as if it were not there; those found on opening it are moved into a table
/// of their own.
class SqliteRankStore : public RankStore {
public:
    /// Creates the file and its folder when they are missing. Whatever stands in the file's place and is no file that
    /// can be read and written is set aside, and so is a file that fails SQLite's quick check: a new one takes its
    /// place with the entries that can still be read from it. Each is logged.
    SqliteRankStore(const std::filesystem::path& rFile, int nMostEntries);

    /// A file that has been deleted or replaced meanwhile, or found damaged, is opened anew as at the start.
    Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest) override;

    /// SQLite's steps for the file that is open now, since it was opened: what its updates cost, counted.
    std::int64_t StepsTaken() const { return mDatabase ? mDatabase->StepsTaken() : 0; }

private:
    /// The device and the inode of the file that is open.
    using Identity = std::pair<dev_t, ino_t>;

    void LetGoOfTheOldFile();
    void Open();
    void OpenChecked();
    void SetAsideAndSalvage(const std::string& rReason);
    void Salvage(const std::filesystem::path& rDamaged);
    void SetAsideDamagedEntries();
    std::optional<Identity> IdentityOnDisk() const;

    bool IsOnBoard(const Net::UpdateRankParam& rRequest);
    void Trim(const std::string& rBoard);
    int PlaceOf(const Net::UpdateRankParam& rRequest);
    std::vector<Net::RoleRankParam> Top(const Net::UpdateRankParam& rRequest);

    std::filesystem::path mFile;
    int mMostEntries;
    std::unique_ptr<Orvane::Database> mDatabase;
    std::optional<Identity> mIdentity;
};

} // namespace Game::Leaderboard
