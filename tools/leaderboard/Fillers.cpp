#include "tools/leaderboard/Fillers.h"

#include "engine/store/Database.h"
#include "tools/leaderboard/RedisRankStore.h"
#include "tools/leaderboard/SqliteRankStore.h"

#include <algorithm>

namespace Game::Leaderboard {
namespace {

/// Each call of the script is one command that Redis runs to its end before it answers anyone, so a large board is
/// filled in parts that each take well under a connection's time-out, also on a busy machine.
constexpr int FillersAtOnce = 5'000;

constexpr const char* FillScript = R"(
local standing, members, players, names, icons, arrivals = unpack(KEYS)
for number = tonumber(ARGV[1]), tonumber(ARGV[2]) do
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

void FillRedisBoard(RedisConnection& rRedis, const std::string& rBoard, int nCount) {
    const std::vector<std::string> keys = RedisRankStore::KeysOf(rBoard);
    for (int first = 1; first <= nCount; first += FillersAtOnce) {
        std::vector<std::string> words = {"EVAL", FillScript, std::to_string(keys.size())};
        words.insert(words.end(), keys.begin(), keys.end());
        words.insert(words.end(), {std::to_string(first), std::to_string(std::min(nCount, first + FillersAtOnce - 1))});
        rRedis.Command(words);
    }
}

void FillSqliteBoard(const std::filesystem::path& rFile, const std::string& rBoard, int nCount) {
    SqliteRankStore(rFile, nCount); // makes the table
    Orvane::Database(rFile).Execute("WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number "
                                    "WHERE n < ?2) INSERT INTO entry(board, uid, score, name, icon) "
                                    "SELECT ?1, 'filler' || n, 1000 + n, 'Filler', 'headIcon0' FROM number",
                                    {rBoard, std::int64_t{nCount}});
}

} // namespace Game::Leaderboard
