#pragma once

#include "engine/base/Errors.h"

#include <chrono>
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

/// Redis answered a command with an error.
struct RedisRefusal : Orvane::IoError {
    RedisRefusal(std::string rReason);

    std::string Reason; ///< as Redis gave it, beginning with the error's name
};

/// One connection to a Redis server, named by "redis://[[USER]:PASSWORD@]HOST[:PORT][/DATABASE]", where the user, the
/// password and the database may be percent-encoded ("%2F" for "/"). Each time it connects it warns when the server's
/// maxmemory-policy evicts keys. Not for two threads at once.
class RedisConnection {
public:
    /// A command that waits longer for the server is better answered with a failure.
    static constexpr std::chrono::milliseconds DefaultTimeOut{2000};

    /// Connects with the first command, also after a failure, so that a server that is away now is found once it is
    /// back; the time-out is for connecting and for each command. Throws FormatError for a malformed address.
    explicit RedisConnection(std::string_view rUrl, std::chrono::milliseconds nTimeOut = DefaultTimeOut);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    /// Throws IoError when the server cannot be reached, RedisRefusal when it refuses the command; after a failure to
    /// reach it the next command connects anew.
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
    void CheckEviction();
    RedisReply Send(const std::vector<std::string>& rWords);

    Address mAddress;
    std::chrono::milliseconds mTimeOut;
    std::unique_ptr<redisContext, void (*)(redisContext*)> mContext;
};

} // namespace Game::Leaderboard
