#include "tests/tools/leaderboard/TestBoards.h"

#include "engine/platform/Files.h"
#include "engine/store/Database.h"
#include "tools/leaderboard/RedisRankStore.h"
#include "tools/leaderboard/SqliteRankStore.h"

namespace Game::Leaderboard {
namespace {

constexpr const char* FillScript = R"(
local standing, members, players, names, icons, arrivals = unpack(KEYS)
for number = 1, tonumber(ARGV[1]) do
    local member = string.format('%015d', 999999999999999 - redis.call('INCR', arrivals))
    local uid = 'filler' .. number
    redis.call('ZADD', standing, 1000 + number, member)
    redis.call('HSET', members, uid, member)
    redis.call('HSET', players, member, uid)
    redis.call('HSET', names, member, 'Filler')
    redis.call('HSET', icons, member, 'headIcon0')
end
)";

} // namespace

std::string NameOf(StoreKind eKind) {
    return eKind == StoreKind::Sqlite ? "Sqlite" : "Redis";
}

TestBoards::TestBoards(StoreKind eKind) : mKind(eKind) {
    if (mKind == StoreKind::Redis)
        mRedis.emplace();
}

std::unique_ptr<RankStore> TestBoards::Open(int nMostEntries) const {
    if (mRedis)
        return std::make_unique<RedisRankStore>(mRedis->Url(), nMostEntries);
    return std::make_unique<SqliteRankStore>(mFile, nMostEntries);
}

std::string TestBoards::ProgramOptions() const {
    return mRedis ? fmt::format("--redis {0}", mRedis->Url()) : fmt::format("--db '{0}'", mFile.string());
}

std::string TestBoards::Snapshot() const {
    if (mRedis)
        return RedisConnection(mRedis->Url()).Command({"DEBUG", "DIGEST"}).Text;
    const Orvane::Bytes bytes = Orvane::Files::ReadBytes(mFile);
    return {bytes.begin(), bytes.end()};
}

void TestBoards::Fill(const std::string& rBoard, int nCount) const {
    if (mRedis) {
        std::vector<std::string> words = {"EVAL", FillScript};
        const std::vector<std::string> keys = RedisRankStore::KeysOf(rBoard);
        words.push_back(std::to_string(keys.size()));
        words.insert(words.end(), keys.begin(), keys.end());
        words.push_back(std::to_string(nCount));
        RedisConnection(mRedis->Url()).Command(words);
        return;
    }
    Open(); // makes the table
    Orvane::Database(mFile).Execute("WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number "
                                    "WHERE n < ?2) INSERT INTO entry(board, uid, score, name, icon) "
                                    "SELECT ?1, 'filler' || n, 1000 + n, 'Filler', 'headIcon0' FROM number",
                                    {rBoard, std::int64_t{nCount}});
}

} // namespace Game::Leaderboard
