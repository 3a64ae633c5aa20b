#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct redisContext;

namespace Game::Leaderboard {

/// What Redis answered: a text, a number, a list, or nothing.
struct RedisReply {
    std::string Text;
    std::int64_t Number = 0;
    std::vector<RedisReply> Items;
    bool IsNil = false;
};

/// One connection to a Redis server, named by "redis://[[USER]:PASSWORD@]HOST[:PORT][/DATABASE]". Not for two threads
/// at once.
class RedisConnection {
public:
    /// Connects at once. Throws FormatError for a malformed address, IoError when the server is out of reach.
    explicit RedisConnection(std::string_view rUrl);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    /// Throws IoError when the server cannot be reached or refuses the command; the next command connects anew.
    RedisReply Command(const std::vector<std::string>& rWords);

private:
    struct Address {
        std::string Host;
        int Port = 6379;
        std::vector<std::string> Login; ///< the words after AUTH, if any
        std::string Database;
    };

    static Address Parse(std::string_view rUrl);
    void Connect();
    RedisReply Send(const std::vector<std::string>& rWords);

    Address mAddress;
    std::unique_ptr<redisContext, void (*)(redisContext*)> mContext;
};

} // namespace Game::Leaderboard
