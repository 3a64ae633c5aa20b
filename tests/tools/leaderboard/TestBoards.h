#pragma once

#include "tests/support/RedisProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/leaderboard/RankStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Game::Leaderboard {

enum class StoreKind { Sqlite, Redis };

std::string NameOf(StoreKind eKind);

inline void PrintTo(StoreKind eKind, std::ostream* rStream) {
    *rStream << NameOf(eKind);
}

/// For the names of parameterised tests.
inline std::string NameOfStore(const testing::TestParamInfo<StoreKind>& rInfo) {
    return NameOf(rInfo.param);
}

/// Empty boards of one kind for one test: an SQLite file in a new folder, or a Redis server of their own.
class TestBoards {
public:
    explicit TestBoards(StoreKind eKind);

    std::unique_ptr<RankStore> Open(int nMostEntries = 100'000) const;
    /// The service's options that keep its boards here.
    std::string ProgramOptions() const;
    /// Differs after any change to the boards.
    std::string Snapshot() const;
    /// Puts the players "filler1" to "fillerN" on the board at once, as the store lays them out (see Fillers.h).
    void Fill(const std::string& rBoard, int nCount) const;
    /// What the boards' own engine has done so far, counted rather than timed: the steps SQLite has taken for this
    /// store, or how many times Redis has run each of its commands (those of this count among them).
    std::map<std::string, std::int64_t> WorkDone(const RankStore& rStore) const;

private:
    StoreKind mKind;
    Orvane::Testing::TempFolder mFolder;
    std::filesystem::path mFile = mFolder / "new folder/boards.db";
    std::optional<Orvane::Testing::RedisProcess> mRedis;
};

} // namespace Game::Leaderboard
