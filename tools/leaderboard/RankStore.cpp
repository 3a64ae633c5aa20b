#include "tools/leaderboard/RankStore.h"

#include "core/util/NumberText.h"

namespace Game::Leaderboard {
namespace {

namespace NumberText = Orvane::Core::NumberText;

std::filesystem::path WithFolderMade(const std::filesystem::path& rFile) {
    std::filesystem::create_directories(std::filesystem::absolute(rFile).parent_path());
    return rFile;
}

} // namespace

RankStore::RankStore(const std::filesystem::path& rFile) : mDatabase(WithFolderMade(rFile)) {
    mDatabase.Execute("CREATE TABLE IF NOT EXISTS entry(id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
                      "uid TEXT NOT NULL, score REAL NOT NULL, name TEXT NOT NULL, icon TEXT NOT NULL, "
                      "UNIQUE(board, uid))");
    mDatabase.Execute("CREATE INDEX IF NOT EXISTS standing ON entry(board, score DESC, id)");
}

Net::UpdateRankResultParam RankStore::Update(const Net::UpdateRankParam& rRequest) {
    const Net::RoleRankParam& player = rRequest.info;
    Net::UpdateRankResultParam result;
    mDatabase.Transaction([&] {
        mDatabase.Execute("INSERT INTO entry(board, uid, score, name, icon) VALUES(?1, ?2, ?3, ?4, ?5) "
                          "ON CONFLICT(board, uid) DO UPDATE SET score = ?3, name = ?4, icon = ?5",
                          {rRequest.rankName, player.uId, player.score, player.name, player.icon});
        result.selfRank = PlaceOf(rRequest);
        result.topN = Top(rRequest);
    });
    return result;
}

int RankStore::PlaceOf(const Net::UpdateRankParam& rRequest) {
    const auto rows = mDatabase.Execute("SELECT count(*) FROM entry self JOIN entry other USING(board) "
                                        "WHERE board = ? AND self.uid = ? AND other.score >= self.score "
                                        "AND (other.score > self.score OR other.id < self.id)",
                                        {rRequest.rankName, rRequest.info.uId});
    return NumberText::Parse<int>(rows.at(0).at(0)).value();
}

std::vector<Net::RoleRankParam> RankStore::Top(const Net::UpdateRankParam& rRequest) {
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
