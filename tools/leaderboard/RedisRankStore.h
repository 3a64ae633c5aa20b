#pragma once

#include "tools/leaderboard/RankStore.h"
#include "tools/leaderboard/RedisConnection.h"

#include <span>

namespace Game::Leaderboard {

/// The boards in Redis, where several services may share them: each board is a sorted set, so a player's place takes
/// time in proportion to the logarithm of its size. An update runs as one script, which no other client interleaves.
/// A member whose score the game cannot show, put there by another client, is passed over: it has no place and is
/// not shown.
class RedisRankStore : public RankStore {
public:
    /// Throws as RedisConnection does; it connects with the first update.
    RedisRankStore(std::string_view rUrl, int nMostEntries,
                   std::chrono::milliseconds nTimeOut = RedisConnection::DefaultTimeOut);

    Net::UpdateRankResultParam Update(const Net::UpdateRankParam& rRequest) override;

    /// Where a board's entries are kept, under names that all begin with "mossgrove:{BOARD}:".
    static std::vector<std::string> KeysOf(const std::string& rBoard);
    /// The script that makes an update, and the words that follow its name or digest in a call: the count of keys, the
    /// keys and the arguments.
    static const std::string& UpdateScript();
    static std::vector<std::string> ArgumentsOf(const Net::UpdateRankParam& rRequest, int nMostEntries);

private:
    RedisReply Run(std::vector<std::string> rArguments);
    void AddIfSound(std::vector<Net::RoleRankParam>& rTop, std::span<const RedisReply> rEntry);

    RedisConnection mConnection;
    std::string mDigest;
    int mMostEntries;
};

} // namespace Game::Leaderboard
