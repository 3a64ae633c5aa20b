#include "tools/leaderboard/SqliteRankStore.h"

#include "core/util/GoldLimit.h"
#include "core/util/NumberText.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>

namespace Game::Leaderboard {
namespace {

namespace fs = std::filesystem;
namespace NumberText = Orvane::Core::NumberText;
using Orvane::Database;

/// Entries copied at once from a damaged file; a range that cannot be read is halved until the entries that can be
/// are found.
constexpr std::int64_t SalvagedAtOnce = 256;

/// The sum, unless it lies beyond the largest identifier.
std::optional<std::int64_t> Past(std::int64_t nFrom, std::int64_t nBy) {
    if (nFrom > std::numeric_limits<std::int64_t>::max() - nBy)
        return std::nullopt;
    return nFrom + nBy;
}

/// The largest score as SQL reads it, to the last digit.
std::string Largest() {
    return fmt::format("{0:.17g}", Orvane::Core::GoldLimit::Largest);
}

/// An entry that the game can show. Comparing the score with numbers also leaves out a text or a blob in its place,
/// which sorts above every number, and the infinities.
const std::string& Sound() {
    static const std::string sound = fmt::format(
        "score BETWEEN 0 AND {0} AND typeof(uid) = 'text' AND typeof(name) = 'text' AND typeof(icon) = 'text' AND "
        "length(CAST(uid AS BLOB)) <= {1} AND length(CAST(name AS BLOB)) <= {1} AND length(CAST(icon AS BLOB)) <= {1}",
        Largest(), RankStore::LongestText);
    return sound;
}

/// Its journal, its log and the log's index.
std::vector<fs::path> CompanionsOf(const fs::path& rFile) {
    std::vector<fs::path> files = Database::FilesOf(rFile);
    files.erase(files.begin());
    return files;
}

/// A folder, a pipe or a link where SQLite looks for its log would stop the store, and a pipe would hold it for ever.
bool HasSoundCompanions(const fs::path& rFile) {
    return std::ranges::none_of(CompanionsOf(rFile), [](const fs::path& rCompanion) {
        return Orvane::Files::WhyNotReadWritable(rCompanion).has_value();
    });
}

/// Under a name that is no companion of any file that the store opens, so that SQLite never plays it back into one.
fs::path SetCompanionAside(const fs::path& rCompanion) {
    const fs::path aside = Orvane::Files::UnusedName(rCompanion, "damaged-companion");
    fs::rename(rCompanion, aside);
    return aside;
}

/// What stands in the place of the file, or beside it, and is no file that SQLite can read and write.
void SetAsideWhatCannotServe(const fs::path& rFile) {
    if (const std::optional<std::string> fault = Orvane::Files::WhyNotReadWritable(rFile)) {
        const fs::path aside = Orvane::Files::UnusedName(rFile, "damaged");
        Database::MoveWithCompanions(rFile, aside);
        Orvane::Log::Warning("{0} {1}. It is kept as {2}, and a new one takes its place.", rFile.string(), *fault,
                             aside.string());
    }
    for (const fs::path& file : CompanionsOf(rFile))
        if (const std::optional<std::string> fault = Orvane::Files::WhyNotReadWritable(file))
            Orvane::Log::Warning("{0} {1}. It is kept as {2}.", file.string(), *fault,
                                 SetCompanionAside(file).string());
}

} // namespace

SqliteRankStore::SqliteRankStore(const fs::path& rFile, int nMostEntries) : mFile(rFile), mMostEntries(nMostEntries) {
    Open();
}

Net::UpdateRankResultParam SqliteRankStore::Update(const Net::UpdateRankParam& rRequest) {
    try {
        if (mDatabase && IdentityOnDisk() != mIdentity)
            LetGoOfTheOldFile();
    } catch (const fs::filesystem_error& rFailure) {
        throw Orvane::IoError("Cannot use {0}: {1}", mFile.string(), rFailure.what());
    }
    if (!mDatabase)
        Open();
    const Net::RoleRankParam& player = rRequest.info;
    Net::UpdateRankResultParam result;
    try {
        mDatabase->Transaction([&] {
            const bool isNew = !IsOnBoard(rRequest);
            mDatabase->Execute("INSERT INTO entry(board, uid, score, name, icon) VALUES(?1, ?2, ?3, ?4, ?5) "
                               "ON CONFLICT(board, uid) DO UPDATE SET score = ?3, name = ?4, icon = ?5",
                               {rRequest.rankName, player.uId, player.score, player.name, player.icon});
            if (isNew)
                Trim(rRequest.rankName);
            result.selfRank = !isNew || IsOnBoard(rRequest) ? PlaceOf(rRequest) : mMostEntries;
            result.topN = Top(rRequest);
        });
    } catch (const Orvane::DamagedDatabaseError&) {
        mDatabase.reset(); // the next update checks the file as the start does
        throw;
    }
    return result;
}

/// The log and the journal beside it are the old file's: SQLite would play them back into whatever file has its name
/// now, and mix the two.
void SqliteRankStore::LetGoOfTheOldFile() {
    mDatabase.reset();
    std::string kept;
    for (const fs::path& companion : CompanionsOf(mFile))
        if (fs::exists(fs::symlink_status(companion)))
            kept += fmt::format(", {0} as {1}", companion.filename().string(),
                                SetCompanionAside(companion).filename().string());
    Orvane::Log::Warning("{0} has been deleted or replaced while the service ran; it is opened anew{1}.",
                         mFile.string(),
                         kept.empty() ? "" : ", and what SQLite kept beside the old one is kept" + kept);
}

/// Also when the file, or its folder, has gone meanwhile: then this one is new.
void SqliteRankStore::Open() {
    try {
        fs::create_directories(fs::absolute(mFile).parent_path());
        SetAsideWhatCannotServe(mFile);
        try {
            OpenChecked();
        } catch (const Orvane::DamagedDatabaseError& rDamage) {
            SetAsideAndSalvage(rDamage.what());
        }
        SetAsideDamagedEntries();
        mIdentity = IdentityOnDisk();
    } catch (const fs::filesystem_error& rFailure) {
        mDatabase.reset();
        throw Orvane::IoError("Cannot use {0}: {1}", mFile.string(), rFailure.what());
    } catch (...) {
        mDatabase.reset();
        throw;
    }
}

/// A file written without a write-ahead log takes one up, unless another program reads it right then.
void SqliteRankStore::OpenChecked() {
    mDatabase.reset();
    try {
        mDatabase = std::make_unique<Database>(mFile, Database::Journal::WriteAhead);
    } catch (const Orvane::JournalKeptError& rKept) {
        Orvane::Log::Warning("{0}, as another program reads it: until the service starts again, each update waits "
                             "for such a program.",
                             rKept.what());
        mDatabase = std::make_unique<Database>(mFile, Database::Journal::AsItIs);
    }
    const std::vector<Database::Row> check = mDatabase->Execute("PRAGMA quick_check");
    if (check.size() != 1 || check[0].at(0) != "ok")
        throw Orvane::DamagedDatabaseError("{0} fails SQLite's quick check: {1}", mFile.string(),
                                           check.empty() ? "" : check[0].at(0));
    mDatabase->Execute("CREATE TABLE IF NOT EXISTS entry(id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
                       "uid TEXT NOT NULL, score REAL NOT NULL, name TEXT NOT NULL, icon TEXT NOT NULL, "
                       "UNIQUE(board, uid))");
    mDatabase->Execute("CREATE INDEX IF NOT EXISTS standing ON entry(board, score DESC, id)");
    // Another program's table of that name would fail every update.
    std::string columns;
    for (const Database::Row& column : mDatabase->Execute("SELECT name FROM pragma_table_info('entry')"))
        columns += column.at(0) + ' ';
    if (columns != "id board uid score name icon ")
        throw Orvane::DamagedDatabaseError("{0} has a table entry of another form: {1}", mFile.string(), columns);
}

void SqliteRankStore::SetAsideAndSalvage(const std::string& rReason) {
    mDatabase.reset();
    const fs::path aside = Orvane::Files::UnusedName(mFile, "damaged");
    Database::MoveWithCompanions(mFile, aside);
    OpenChecked();
    Salvage(aside);
    const std::string kept = mDatabase->Execute("SELECT count(*) FROM entry").at(0).at(0);
    Orvane::Log::Warning("{0}. It is kept as {1}, and a new one takes its place with the {2} entries that could still "
                         "be read.",
                         rReason, aside.string(), kept);
}

/// Each range of entries that reads well is copied whole; what cannot be read, down to a single entry, is left.
void SqliteRankStore::Salvage(const fs::path& rDamaged) {
    if (!HasSoundCompanions(rDamaged))
        return;
    const std::string copy = fmt::format("INSERT OR IGNORE INTO main.entry SELECT id, board, uid, score, name, icon "
                                         "FROM damaged.entry WHERE id BETWEEN ? AND ? AND {0}",
                                         Sound());
    const std::function<void(std::int64_t, std::int64_t)> copyRange = [&](std::int64_t nFirst, std::int64_t nLast) {
        try {
            mDatabase->Execute(copy.c_str(), {nFirst, nLast});
        } catch (const Orvane::IoError&) {
            if (nFirst == nLast)
                return;
            const std::int64_t middle = nFirst + (nLast - nFirst) / 2;
            copyRange(nFirst, middle);
            copyRange(middle + 1, nLast);
        }
    };
    try {
        mDatabase->Execute("ATTACH DATABASE ? AS damaged", {rDamaged.string()});
    } catch (const Orvane::IoError&) {
        return;
    }
    // The identifiers may lie far apart: each range starts at the next one there is. Where even that cannot be found,
    // the search goes on ever further on.
    std::int64_t skip = SalvagedAtOnce;
    for (std::optional<std::int64_t> from = std::numeric_limits<std::int64_t>::min(); from;) {
        std::optional<std::int64_t> next;
        try {
            next = NumberText::Parse<std::int64_t>(
                mDatabase->Execute("SELECT min(id) FROM damaged.entry WHERE id >= ?", {*from}).at(0).at(0));
        } catch (const Orvane::IoError&) {
            from = Past(*from, skip);
            skip = Past(skip, skip).value_or(skip);
            continue;
        }
        if (!next)
            break;
        skip = SalvagedAtOnce;
        const std::optional<std::int64_t> after = Past(*next, SalvagedAtOnce);
        copyRange(*next, after ? *after - 1 : std::numeric_limits<std::int64_t>::max());
        from = after;
    }
    try {
        mDatabase->Execute("DETACH DATABASE damaged");
    } catch (const Orvane::IoError&) {
        // It was never attached.
    }
}

/// Into a table of their own, where they take no place on a board and can still be looked at.
void SqliteRankStore::SetAsideDamagedEntries() {
    static const std::string copy =
        fmt::format("INSERT INTO damaged_entry SELECT id, board, uid, score, name, icon FROM "
                    "entry WHERE ({0}) IS NOT 1",
                    Sound());
    static const std::string remove = fmt::format("DELETE FROM entry WHERE ({0}) IS NOT 1", Sound());
    static const std::string counting = fmt::format("SELECT count(*) FROM entry WHERE ({0}) IS NOT 1", Sound());
    std::string count;
    mDatabase->Transaction([&] {
        count = mDatabase->Execute(counting.c_str()).at(0).at(0);
        if (count == "0")
            return;
        mDatabase->Execute("CREATE TABLE IF NOT EXISTS damaged_entry(id, board, uid, score, name, icon)");
        mDatabase->Execute(copy.c_str());
        mDatabase->Execute(remove.c_str());
    });
    if (count != "0")
        Orvane::Log::Warning("{0} held {1} entries with no score that the game can show, or no uId, name or icon "
                             "within its cap: they are passed over, and kept in its table damaged_entry.",
                             mFile.string(), count);
}

/// Of the name itself: a link in its place is another file.
std::optional<SqliteRankStore::Identity> SqliteRankStore::IdentityOnDisk() const {
    struct stat status = {};
    if (lstat(mFile.c_str(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

bool SqliteRankStore::IsOnBoard(const Net::UpdateRankParam& rRequest) {
    return !mDatabase
                ->Execute("SELECT 1 FROM entry WHERE board = ? AND uid = ?", {rRequest.rankName, rRequest.info.uId})
                .empty();
}

/// Only a new entry can make the board too long; this also shortens one that was kept under a larger limit. The
/// entries that are passed over take no room.
void SqliteRankStore::Trim(const std::string& rBoard) {
    static const std::string trim =
        fmt::format("DELETE FROM entry WHERE id IN (SELECT id FROM entry WHERE board = ? "
                    "AND score BETWEEN 0 AND {0} ORDER BY score DESC, id LIMIT -1 OFFSET ?)",
                    Largest());
    mDatabase->Execute(trim.c_str(), {rBoard, std::int64_t{mMostEntries}});
}

/// Along the index alone: an entry damaged while the service runs takes a place when only its name or icon is.
int SqliteRankStore::PlaceOf(const Net::UpdateRankParam& rRequest) {
    static const std::string place = fmt::format(
        "SELECT count(*) FROM entry self JOIN entry other USING(board) WHERE board = ? AND self.uid = ? AND "
        "other.score >= self.score AND other.score <= {0} AND (other.score > self.score OR other.id < self.id)",
        Largest());
    const auto rows = mDatabase->Execute(place.c_str(), {rRequest.rankName, rRequest.info.uId});
    return NumberText::Parse<int>(rows.at(0).at(0)).value_or(0);
}

/// A text that the checks in SQL cannot see, one that is no UTF-8, is passed over here.
std::vector<Net::RoleRankParam> SqliteRankStore::Top(const Net::UpdateRankParam& rRequest) {
    static const std::string top = fmt::format("SELECT iif(uid = ?, uid, ''), score, name, icon FROM entry WHERE "
                                               "board = ? AND {0} ORDER BY score DESC, id LIMIT ?",
                                               Sound());
    const auto rows = mDatabase->Execute(top.c_str(), {rRequest.info.uId, rRequest.rankName, std::int64_t{TopCount}});
    std::vector<Net::RoleRankParam> entries;
    entries.reserve(rows.size());
    for (const Orvane::Database::Row& row : rows) {
        const std::optional<double> score = NumberText::Parse<double>(row[1]);
        if (!score || !IsSoundText(row[0]) || !IsSoundText(row[2]) || !IsSoundText(row[3])) {
            PassOver();
            continue;
        }
        entries.push_back(
            {.uId = row[0], .score = *score, .name = row[2], .icon = row[3], .rank = static_cast<int>(entries.size())});
    }
    return entries;
}

} // namespace Game::Leaderboard
