#include "tools/leaderboard/SqliteRankStore.h"

#include "core/util/NumberText.h"

namespace Game::Leaderboard {
namespace {

namespace NumberText = Orvane::Core::NumberText;

std::filesystem::path WithFolderMade(const std::filesystem::path& rFile) {
    std::filesystem::create_directories(std::filesystem::absolute(rFile).parent_path());
    return rFile;
}

} // namespace

SqliteRankStore::SqliteRankStore(const std::filesystem::path& rFile, int nMostEntries)
    : mDatabase(WithFolderMade(rFile), Orvane::Database::Journal::Rollback), mMostEntries(nMostEntries) {
    mDatabase.Execute("CREATE TABLE IF NOT EXISTS entry(id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
                      "uid TEXT NOT NULL, score REAL NOT NULL, name TEXT NOT NULL, icon TEXT NOT NULL, "
                      "UNIQUE(board, uid))");
    mDatabase.Execute("CREATE INDEX IF NOT EXISTS standing ON entry(board, score DESC, id)");
}

Net::UpdateRankResultParam SqliteRankStore::Update(const Net::UpdateRankParam& rRequest) {
    const Net::RoleRankParam& player = rRequest.info;
    Net::UpdateRankResultParam result;
    mDatabase.Transaction([&] {
        const bool isNew = !IsOnBoard(rRequest);
        mDatabase.Execute("INSERT INTO entry(board, uid, score, name, icon) VALUES(?1, ?2, ?3, ?4, ?5) "
                          "ON CONFLICT(board, uid) DO UPDATE SET score = ?3, name = ?4, icon = ?5",
                          {rRequest.rankName, player.uId, player.score, player.name, player.icon});
        if (isNew)
            Trim(rRequest.rankName);
        result.selfRank = !isNew || IsOnBoard(rRequest) ? PlaceOf(rRequest) : mMostEntries;
        result.topN = Top(rRequest);
    });
    return result;
}

bool SqliteRankStore::IsOnBoard(const Net::UpdateRankParam& rRequest) {
    return !mDatabase.Execute("SELECT 1 FROM entry WHERE board = ? AND uid = ?", {rRequest.rankName, rRequest.info.uId})
                .empty();
}

/// Only a new entry can make the board too long; this also shortens one that was kept under a larger limit.
void SqliteRankStore::Trim(const std::string& rBoard) {
    mDatabase.Execute("DELETE FROM entry WHERE id IN (SELECT id FROM entry WHERE board = ? "
                      "ORDER BY score DESC, id LIMIT -1 OFFSET ?)",
                      {rBoard, std::int64_t{mMostEntries}});
}

int SqliteRankStore::PlaceOf(const Net::UpdateRankParam& rRequest) {
    const auto rows = mDatabase.Execute("SELECT count(*) FROM entry self JOIN entry other USING(board) "
                                        "WHERE board = ? AND self.uid = ? AND other.score >= self.score "
                                        "AND (other.score > self.score OR other.id < self.id)",
                                        {rRequest.rankName, rRequest.info.uId});
    return NumberText::Parse<int>(rows.at(0).at(0)).value();
}

std::vector<Net::RoleRankParam> SqliteRankStore::Top(const Net::UpdateRankParam& rRequest) {
    const auto rows = mDatabase.Execute("SELECT iif(uid = ?, uid, ''), score, name, icon FROM entry WHERE board = ? "
                                        "ORDER BY score DESC, id LIMIT ?",
                                        {rRequest.info.uId, rRequest.rankName, std::int64_t{TopCount}});
    std::vector<Net::RoleRankParam> top;
    top.reserve(rows.size());
    for (const Orvane::Database::Row& row : rows)
        top.push_back({.uId = row[0],
                       .score = NumberText::Parse<double>(row[1]).value(),
                       .name = row[2],
                       .icon = row[3],
                       .rank = static_cast<int>(top.size())});
    return top;
}

} // namespace Game::Leaderboard
