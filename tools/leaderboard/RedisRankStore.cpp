#include "tools/leaderboard/RedisRankStore.h"

#include "core/util/GoldLimit.h"
#include "core/util/NumberText.h"
#include "engine/base/Errors.h"

namespace Game::Leaderboard {
namespace {

namespace NumberText = Orvane::Core::NumberText;

/// Each entry has a member of the sorted set, made once from the count of arrivals so that of two equal scores the
/// earlier arrival sorts higher. The hashes give a member's player, name and icon, and a player's member.
/// It answers the player's place (-1 when pushed out), the count of entries above the largest score, which are passed
/// over, then the uId, score, name and icon of each entry at the top that lies between 0 and the largest score.
constexpr const char* TheUpdateScript = R"(
local standing, members, players, names, icons, arrivals = unpack(KEYS)
local uid, score, name, icon, most, top, largest = unpack(ARGV)
local member = redis.call('HGET', members, uid)
local isNew = not member
if isNew then
    member = string.format('%015d', 999999999999999 - redis.call('INCR', arrivals))
    redis.call('HSET', members, uid, member)
    redis.call('HSET', players, member, uid)
end
redis.call('ZADD', standing, score, member)
redis.call('HSET', names, member, name)
redis.call('HSET', icons, member, icon)
local excess = isNew and redis.call('ZCARD', standing) - tonumber(most) or 0
if excess > 0 then
    local gone = redis.call('ZPOPMIN', standing, excess)
    for index = 1, #gone, 2 do
        redis.call('HDEL', members, redis.call('HGET', players, gone[index]))
        redis.call('HDEL', players, gone[index])
        redis.call('HDEL', names, gone[index])
        redis.call('HDEL', icons, gone[index])
    end
end
local above = redis.call('ZCOUNT', standing, '(' .. largest, '+inf')
local place = redis.call('ZREVRANK', standing, member)
local board = {place and place - above or -1, above}
local entries = redis.call('ZREVRANGEBYSCORE', standing, largest, 0, 'WITHSCORES', 'LIMIT', 0, tonumber(top))
for index = 1, #entries, 2 do
    local other = entries[index]
    table.insert(board, other == member and uid or '')
    table.insert(board, entries[index + 1])
    table.insert(board, redis.call('HGET', names, other))
    table.insert(board, redis.call('HGET', icons, other))
end
return board
)";

constexpr std::size_t FieldsOfEntry = 4;
/// The player's place and the count passed over.
constexpr std::size_t FieldsBefore = 2;

} // namespace

RedisRankStore::RedisRankStore(std::string_view rUrl, int nMostEntries, std::chrono::milliseconds nTimeOut)
    : mConnection(rUrl, nTimeOut), mMostEntries(nMostEntries) {}

std::vector<std::string> RedisRankStore::KeysOf(const std::string& rBoard) {
    std::vector<std::string> keys;
    for (const char* part : {"standing", "members", "players", "names", "icons", "arrivals"})
        keys.push_back(fmt::format("mossgrove:{{{0}}}:{1}", rBoard, part));
    return keys;
}

const std::string& RedisRankStore::UpdateScript() {
    static const std::string script = TheUpdateScript;
    return script;
}

std::vector<std::string> RedisRankStore::ArgumentsOf(const Net::UpdateRankParam& rRequest, int nMostEntries) {
    const Net::RoleRankParam& player = rRequest.info;
    std::vector<std::string> words = KeysOf(rRequest.rankName);
    words.insert(words.begin(), std::to_string(words.size()));
    words.insert(words.end(),
                 {player.uId, NumberText::Format(player.score), player.name, player.icon, std::to_string(nMostEntries),
                  std::to_string(TopCount), NumberText::Format(Orvane::Core::GoldLimit::Largest)});
    return words;
}

/// By its digest, which saves Redis reading the script each time. A Redis that has been started again has forgotten
/// the script, and is given it again.
RedisReply RedisRankStore::Run(std::vector<std::string> rArguments) {
    for (bool isLoaded = false;; isLoaded = true) {
        if (mDigest.empty())
            mDigest = mConnection.Command({"SCRIPT", "LOAD", UpdateScript()}).Text;
        rArguments.insert(rArguments.begin(), {"EVALSHA", mDigest});
        try {
            return mConnection.Command(rArguments);
        } catch (const RedisRefusal& rRefusal) {
            if (isLoaded || !rRefusal.Reason.starts_with("NOSCRIPT"))
                throw;
        }
        rArguments.erase(rArguments.begin(), rArguments.begin() + 2);
        mDigest.clear();
    }
}

Net::UpdateRankResultParam RedisRankStore::Update(const Net::UpdateRankParam& rRequest) {
    const std::vector<RedisReply> board = Run(ArgumentsOf(rRequest, mMostEntries)).Items;
    if (board.size() < FieldsBefore || board.size() % FieldsOfEntry != FieldsBefore)
        throw Orvane::IoError("Redis answered the update with {0} items", board.size());

    Net::UpdateRankResultParam result;
    result.selfRank = board[0].Number < 0 ? mMostEntries : static_cast<int>(board[0].Number);
    for (std::int64_t count = 0; count < board[1].Number; ++count)
        PassOver();
    result.topN.emplace();
    for (std::size_t index = FieldsBefore; index < board.size(); index += FieldsOfEntry)
        AddIfSound(*result.topN, {board.begin() + static_cast<std::ptrdiff_t>(index), FieldsOfEntry});
    return result;
}

/// An entry whose name or icon has gone, or has been changed by hand, is passed over.
void RedisRankStore::AddIfSound(std::vector<Net::RoleRankParam>& rTop, std::span<const RedisReply> rEntry) {
    const std::optional<double> score = NumberText::Parse<double>(rEntry[1].Text);
    if (!score || !IsSoundText(rEntry[0].Text) || !IsSoundText(rEntry[2].Text) || !IsSoundText(rEntry[3].Text) ||
        rEntry[2].IsNil || rEntry[3].IsNil)
        return PassOver();
    rTop.push_back({.uId = rEntry[0].Text,
                    .score = *score,
                    .name = rEntry[2].Text,
                    .icon = rEntry[3].Text,
                    .rank = static_cast<int>(rTop.size())});
}

} // namespace Game::Leaderboard
