/*
 * Sends commands to Redis over one hiredis connection and copies each answer into a RedisReply.
 * The constructor only takes the address apart; the first command opens the connection, logs in,
 * selects the database and checks the eviction policy before it is sent itself. An empty mContext
 * means not connected, and makes the next command connect anew. A lost server empties it, whereas
 * a refused command leaves an established connection in use.
 */
#include "tools/leaderboard/RedisConnection.h"

#include "core/util/NumberText.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

#include <hiredis/hiredis.h>

#include <cctype>
#include <mutex>
#include <optional>
#include <set>

namespace Game::Leaderboard {
namespace {

using Orvane::IoError;

constexpr std::string_view Scheme = "redis://";

// Copies the whole answer, lists by recursion, because Send frees the hiredis reply on return. An
// error throws even from inside a list, so no half-converted list reaches the caller.
RedisReply Converted(const redisReply& rReply) {
    RedisReply reply;
    switch (rReply.type) {
    case REDIS_REPLY_ERROR: throw RedisRefusal(std::string(rReply.str, rReply.len));
    case REDIS_REPLY_INTEGER: reply.Number = rReply.integer; break;
    case REDIS_REPLY_NIL: reply.IsNil = true; break;
    case REDIS_REPLY_ARRAY:
        for (std::size_t index = 0; index < rReply.elements; ++index)
            reply.Items.push_back(Converted(*rReply.element[index]));
        break;
    default: reply.Text.assign(rReply.str, rReply.len);
    }
    return reply;
}

// The character at nAt belongs to neither half. With npos the second half is empty, so a missing
// part and an empty one look the same to the caller.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view rText, std::size_t nAt) {
    if (nAt == std::string_view::npos)
        return {rText, {}};
    return {rText.substr(0, nAt), rText.substr(nAt + 1)};
}

// The cast matters for bytes above 127: a negative char is undefined behaviour in isxdigit.
bool IsHexDigit(char cDigit) {
    return std::isxdigit(static_cast<unsigned char>(cDigit)) != 0;
}

/// "%2F" for "/", so that a password can hold the characters that divide the address.
std::string PercentDecoded(std::string_view rText, std::string_view rUrl) {
    std::string decoded;
    for (std::size_t at = 0; at < rText.size(); ++at) {
        if (rText[at] != '%') {
            decoded += rText[at];
            continue;
        }
        // Both digits are checked first, since stoi alone would also take "+5". In "ab%2" the sign
        // is at 2, and 2 + 2 reaches the size of 4, so it is refused.
        if (at + 2 >= rText.size() || !IsHexDigit(rText[at + 1]) || !IsHexDigit(rText[at + 2]))
            throw Orvane::FormatError("\"{0}\" holds a % that is not followed by two hexadecimal digits", rUrl);
        decoded += static_cast<char>(std::stoi(std::string(rText.substr(at + 1, 2)), nullptr, 16));
        // Together with the loop's own step this passes the three characters of the sequence.
        at += 2;
    }
    return decoded;
}

/// Each worker connects on its own: one warning stands for all that reach the same run of a server with the same
/// policy, and a server that has been started again, or given another policy, is warned of again.
void WarnOfEviction(const std::string& rPolicy, const std::string& rRun, const std::string& rHost, int nPort) {
    // Shared by the connections of all threads, hence the lock. The set only grows, by one entry
    // for each new combination of server, run and policy.
    static std::mutex turn;
    static std::set<std::string> warned;
    const std::scoped_lock lock(turn);
    if (!warned.insert(fmt::format("{0}:{1} {2} {3}", rHost, nPort, rRun, rPolicy)).second)
        return;
    Orvane::Log::Warning("Redis at {0}:{1} has the maxmemory-policy {2}: once it is full it removes keys, and the "
                         "boards' entries drift apart. Set it to noeviction, so that an update is refused instead.",
                         rHost, nPort, rPolicy);
}

/// The identifier that a server takes anew each time it starts.
std::string RunOf(const std::string& rInfo) {
    // In "run_id:abc\r\n" the field starts at 0 and the line ends at 10, which leaves 10 - 0 - 7 =
    // 3 characters. Without a line end the length is huge, and substr cuts it at the end of the
    // text.
    constexpr std::string_view Field = "run_id:";
    const std::size_t start = rInfo.find(Field);
    if (start == std::string::npos)
        return {};
    const std::size_t end = rInfo.find_first_of("\r\n", start);
    return rInfo.substr(start + Field.size(), end - start - Field.size());
}

// The part below a second goes into tv_usec, which has to stay under a million: 2500 ms gives 2 s
// and 500000 us.
timeval TimeValueOf(std::chrono::milliseconds nTime) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(nTime);
    return {.tv_sec = seconds.count(),
            .tv_usec = std::chrono::duration_cast<std::chrono::microseconds>(nTime - seconds).count()};
}

} // namespace

// The base is initialised before Reason, so the text is formatted before it is moved from.
RedisRefusal::RedisRefusal(std::string rReason)
    : IoError("Redis refused a command: {0}", rReason), Reason(std::move(rReason)) {}

RedisConnection::RedisConnection(std::string_view rUrl, std::chrono::milliseconds nTimeOut)
    : mAddress(Parse(rUrl)), mTimeOut(nTimeOut), mContext(nullptr, &redisFree) {}

RedisConnection::~RedisConnection() = default;

// Divides the address while it is still encoded and decodes the parts afterwards, so that an
// encoded "/", "@" or ":" in a login cannot be mistaken for a divider.
RedisConnection::Address RedisConnection::Parse(std::string_view rUrl) {
    if (!rUrl.starts_with(Scheme))
        throw Orvane::FormatError("\"{0}\" does not start with {1}", rUrl, Scheme);
    Address address;
    const auto [server, database] = SplitAt(rUrl.substr(Scheme.size()), rUrl.substr(Scheme.size()).find('/'));
    address.Database = PercentDecoded(database, rUrl);
    // Text that is no number becomes -1 and is refused like a negative one. An empty database is
    // allowed, and Connect then sends no SELECT.
    if (!address.Database.empty() && Orvane::Core::NumberText::Parse<int>(address.Database).value_or(-1) < 0)
        throw Orvane::FormatError("\"{0}\" names no database number", rUrl);
    std::string_view place = server;
    // The last "@" divides, so one that stands unencoded in the password stays part of the login.
    if (const std::size_t at = server.rfind('@'); at != std::string_view::npos) {
        const std::string_view login = server.substr(0, at);
        const auto [user, password] = SplitAt(login, login.find(':'));
        // A login without a colon is the password alone. The user goes in front only when both are
        // given, as AUTH takes either a password or a user and a password.
        address.Login = {PercentDecoded(password.empty() ? user : password, rUrl)};
        if (!user.empty() && !password.empty())
            address.Login.insert(address.Login.begin(), PercentDecoded(user, rUrl));
        place = server.substr(at + 1);
    }
    // An IPv6 address stands in square brackets, since it holds colons of its own.
    const std::size_t colon = place.rfind(':');
    // A colon with a "]" after it belongs to the IPv6 address: "[ab::c]" has no port,
    // "[ab::c]:7000" has 7000.
    const bool hasPort = colon != std::string_view::npos && place.find(']', colon) == std::string_view::npos;
    address.Host = place.substr(0, hasPort ? colon : place.size());
    if (address.Host.size() > 2 && address.Host.front() == '[' && address.Host.back() == ']')
        address.Host = address.Host.substr(1, address.Host.size() - 2);
    // A port that is not a number becomes 0, which the check below refuses; without a port the
    // default stays.
    if (hasPort)
        address.Port = Orvane::Core::NumberText::Parse<int>(place.substr(colon + 1)).value_or(0);
    if (address.Host.empty() || address.Port <= 0 || address.Port > UINT16_MAX)
        throw Orvane::FormatError("\"{0}\" names no host and port", rUrl);
    return address;
}

// Uses Send rather than Command for its own commands, since it is Command that calls it.
void RedisConnection::Connect() {
    const timeval timeOut = TimeValueOf(mTimeOut);
    mContext.reset(redisConnectWithTimeout(mAddress.Host.c_str(), mAddress.Port, timeOut));
    // A failed connect usually still gives a context, which holds the reason; the text is copied
    // before the reset frees it.
    if (!mContext || mContext->err) {
        const std::string reason = mContext ? mContext->errstr : "out of memory";
        mContext.reset();
        throw IoError("Redis at {0}:{1} is out of reach: {2}", mAddress.Host, mAddress.Port, reason);
    }
    // The time given to the connect call covers connecting only; this one covers the commands.
    redisSetTimeout(mContext.get(), timeOut);
    std::vector<std::string> login = {"AUTH"};
    login.insert(login.end(), mAddress.Login.begin(), mAddress.Login.end());
    // The login comes first, because a server that asks for one refuses other commands until then.
    // RedisRefusal is an IoError too, so a refused login or database also drops the connection;
    // kept, it would serve later commands without the login or on the wrong database.
    try {
        if (login.size() > 1)
            Send(login);
        if (!mAddress.Database.empty())
            Send({"SELECT", mAddress.Database});
        CheckEviction();
    } catch (const IoError&) {
        mContext.reset(); // so that the next command tries the whole of it again
        throw;
    }
}

/// An evicting Redis drops keys of a board independently of one another.
void RedisConnection::CheckEviction() {
    try {
        // The answer is a list of the setting's name and its value. Any other shape is passed over
        // without a warning.
        const RedisReply policy = Send({"CONFIG", "GET", "maxmemory-policy"});
        if (policy.Items.size() == 2 && policy.Items[1].Text != "noeviction")
            WarnOfEviction(policy.Items[1].Text, RunOf(Send({"INFO", "server"}).Text), mAddress.Host, mAddress.Port);
    } catch (const RedisRefusal&) {
        // Not allowed to this user: the policy cannot be known.
    }
}

// A command that fails is not repeated here: when only the answer was lost, the server may already
// have carried it out.
RedisReply RedisConnection::Command(const std::vector<std::string>& rWords) {
    if (!mContext)
        Connect();
    return Send(rWords);
}

// Needs a connected mContext, which Command and Connect see to. Each word goes with its length, so
// it may hold spaces, quotes or zero bytes and still arrive as one argument.
RedisReply RedisConnection::Send(const std::vector<std::string>& rWords) {
    std::vector<const char*> words;
    std::vector<std::size_t> lengths;
    for (const std::string& word : rWords) {
        // Only borrowed: rWords has to outlive the call to hiredis.
        words.push_back(word.data());
        lengths.push_back(word.size());
    }
    const std::unique_ptr<redisReply, void (*)(void*)> reply(
        static_cast<redisReply*>(
            redisCommandArgv(mContext.get(), static_cast<int>(words.size()), words.data(), lengths.data())),
        &freeReplyObject);
    // No reply means that the context is broken, and hiredis cannot use it again. Dropping it
    // after a time-out also keeps a late answer from being read as that of the next command.
    if (!reply) {
        const std::string reason = mContext->errstr;
        mContext.reset();
        throw IoError("Redis at {0}:{1} is out of reach: {2}", mAddress.Host, mAddress.Port, reason);
    }
    // May throw RedisRefusal; the reply is freed all the same, and the connection stays open.
    return Converted(*reply);
}

} // namespace Game::Leaderboard
