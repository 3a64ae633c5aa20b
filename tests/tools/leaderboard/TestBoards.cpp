#include "tests/tools/leaderboard/TestBoards.h"

#include "engine/platform/Files.h"
#include "tools/leaderboard/Fillers.h"
#include "tools/leaderboard/RedisRankStore.h"
#include "tools/leaderboard/SqliteRankStore.h"

namespace Game::Leaderboard {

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
        RedisConnection redis(mRedis->Url());
        FillRedisBoard(redis, rBoard, nCount);
    } else
        FillSqliteBoard(mFile, rBoard, nCount);
}

} // namespace Game::Leaderboard
