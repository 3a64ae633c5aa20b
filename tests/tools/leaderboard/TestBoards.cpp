/*
 * Gives the tests one way to open, fill, compare and measure boards, whether they lie in an SQLite
 * file or on a Redis server. The server is started only for the Redis kind, and its presence
 * decides which way the later calls go.
 */
#include "tests/tools/leaderboard/TestBoards.h"

#include "engine/platform/Files.h"
#include "tools/leaderboard/Fillers.h"
#include "tools/leaderboard/RedisRankStore.h"
#include "tools/leaderboard/SqliteRankStore.h"

#include <sstream>

namespace Game::Leaderboard {

std::string NameOf(StoreKind eKind) {
    return eKind == StoreKind::Sqlite ? "Sqlite" : "Redis";
}

TestBoards::TestBoards(StoreKind eKind) : mKind(eKind) {
    if (mKind == StoreKind::Redis)
        mRedis.emplace();
}

// Each call gives a new store on the same boards, so several services can share them.
std::unique_ptr<RankStore> TestBoards::Open(int nMostEntries) const {
    if (mRedis)
        return std::make_unique<RedisRankStore>(mRedis->Url(), nMostEntries);
    return std::make_unique<SqliteRankStore>(mFile, nMostEntries);
}

std::string TestBoards::ProgramOptions() const {
    return mRedis ? fmt::format("--redis {0}", mRedis->Url()) : fmt::format("--db '{0}'", mFile.string());
}

std::string TestBoards::Snapshot() const {
    // The digest is a hash over the server's whole data, so it stands in for comparing the
    // entries.
    if (mRedis)
        return RedisConnection(mRedis->Url()).Command({"DEBUG", "DIGEST"}).Text;
    const Orvane::Bytes bytes = Orvane::Files::ReadBytes(mFile);
    return {bytes.begin(), bytes.end()};
}

std::map<std::string, std::int64_t> TestBoards::WorkDone(const RankStore& rStore) const {
    // SQLite's steps belong to the given store, which must be of that kind or the cast throws
    // std::bad_cast. Redis counts for the whole server, whichever store is passed.
    if (!mRedis)
        return {{"steps", dynamic_cast<const SqliteRankStore&>(rStore).StepsTaken()}};
    // Lines such as "cmdstat_zadd:calls=3,usec=12,...".
    constexpr std::string_view Before = "cmdstat_";
    constexpr std::string_view Calls = ":calls=";
    std::map<std::string, std::int64_t> calls;
    std::istringstream lines(RedisConnection(mRedis->Url()).Command({"INFO", "commandstats"}).Text);
    // In "cmdstat_zadd:calls=3,usec=12" the second marker is at 12, so the name is the 4
    // characters from 8 on, "zadd", and stoll stops at the comma with 3.
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t count = line.find(Calls); line.starts_with(Before) && count != std::string::npos)
            calls[line.substr(Before.size(), count - Before.size())] = std::stoll(line.substr(count + Calls.size()));
    return calls;
}

void TestBoards::Fill(const std::string& rBoard, int nCount) const {
    if (mRedis) {
        RedisConnection redis(mRedis->Url());
        FillRedisBoard(redis, rBoard, nCount);
    } else
        FillSqliteBoard(mFile, rBoard, nCount);
}

} // namespace Game::Leaderboard
