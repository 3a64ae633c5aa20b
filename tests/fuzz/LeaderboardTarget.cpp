// Both ends of the leaderboard. An input is given to the service as a request, with and without its HTTP framing, and
// to the game as a reply.

#include "core/json/JsonParser.h"
#include "net/leaderboard/HttpApi.h"
#include "tests/fuzz/Target.h"
#include "tools/leaderboard/HttpFraming.h"
#include "tools/leaderboard/RankRequest.h"
#include "tools/leaderboard/RankService.h"
#include "tools/leaderboard/SqliteRankStore.h"

#include <boost/asio/buffer.hpp>

namespace Orvane::Fuzz {
namespace {

using namespace Game::Net;
using namespace Game::Leaderboard;

// SQLite's name for a database in memory, which is gone once its connection closes.
constexpr const char* NoFile = ":memory:";
constexpr int MostEntries = 2;

// The message is serialized with its content under "param", while the request carries it as
// "params", so the node is moved from one key to the other.
std::string RequestOf(const char* rBoard, const RoleRankParam& rPlayer) {
    const auto call = Core::JsonParser::ToJsonNode(UpdateRankCallMethod{.param = {rBoard, rPlayer}});
    call->Set("params", call->Remove("param"));
    return call->ToString();
}

std::optional<UpdateRankResultParam> ReadReply(std::string_view rText) {
    return HttpApi::ToResult(NetworkClientHttp::ReadReply(rText));
}

class LeaderboardTarget : public Target {
public:
    std::vector<Bytes> Seeds() override {
        // The quotes need escaping, the ë is more than one byte in UTF-8, and the score is far
        // beyond any 64-bit integer.
        const std::string request = RequestOf(UpdateRankParam::ScoreBoard, {"tester_1", 1.5e30, "Zoë \"Z\"", "icon"});
        const std::string other = RequestOf(UpdateRankParam::CatTypeBoard, {"tester_2", 25, "Ada", "icon"});
        // Content-Length counts bytes, as size() does, not characters.
        const std::string posted =
            fmt::format("POST / HTTP/1.1\r\nHost: a\r\nContent-Length: {0}\r\n\r\n{1}", request.size(), request);
        // Splits the body into two chunks with their sizes in hex: the first 10 bytes come after
        // "a", the rest after its own size with an extension, x=y. The chunk of size 0 ends the
        // body, and a trailer field follows it.
        const std::string chunked = fmt::format("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n{0:x}\r\n{1}\r\n"
                                                "{2:x};x=y\r\n{3}\r\n0\r\nT: 1\r\n\r\n",
                                                10, other.substr(0, 10), other.size() - 10, other.substr(10));
        return {ToBytes(request), ToBytes(other), ToBytes(Answer(request).Body), ToBytes(posted), ToBytes(chunked)};
    }

    // The reply and the bare request are read before the return, and ReadFramed comes first in it,
    // so || skips none of the three readings. One that succeeds is enough for the input to count
    // as taken.
    bool Read(ByteView rInput) override {
        const bool isReply = ReadReply(AsText(rInput)).value_or(UpdateRankResultParam()).topN.has_value();
        const bool isRequest = ReadRequest(AsText(rInput));
        return ReadFramed(AsText(rInput)) || isRequest || isReply;
    }

private:
    // Each call has a new service and database, so an answer never depends on earlier inputs. The
    // rival is sent first, so that the score board is not empty when the request comes.
    static RankService::Reply Answer(std::string_view rRequest) {
        RankService service(std::make_unique<Game::Leaderboard::SqliteRankStore>(NoFile, MostEntries));
        service.Answer(RequestOf(UpdateRankParam::ScoreBoard, {"rival", 100, "Rival", "icon"}));
        return service.Answer(rRequest);
    }

    /// As the server reads a connection that sends these bytes and then closes its side: true when the body inside is
    /// a sound request.
    static bool ReadFramed(std::string_view rBytes) {
        RequestParser parser;
        Limit(parser);
        // Without eager, Beast's parser stops once the header is read and leaves the body for a
        // later call.
        parser.eager(true);
        boost::system::error_code error;
        std::size_t used = 0;
        // One put may use only part of the bytes, so the rest is offered again from where it
        // stopped. When the rest is too short to go on, need_more ends the loop.
        while (!error && !parser.is_done() && used < rBytes.size()) {
            used += parser.put(boost::asio::buffer(rBytes.data() + used, rBytes.size() - used), error);
            Require(used <= rBytes.size(), "the parser reads no more than it has");
        }
        // Running out of bytes is not yet a fault of the request; it means that the peer has
        // closed. With part of a message read, put_eof decides whether that was an end or a break.
        // With nothing read, as for empty input, the result is end_of_stream, as in Beast's own
        // reading.
        if (error == Http::error::need_more || (!error && !parser.is_done())) {
            error = {};
            if (parser.got_some())
                parser.put_eof(error);
            else
                error = Http::error::end_of_stream;
        }
        std::optional<RankService::Reply> reply = error ? RefusalOf(error) : RefusalOf(parser.get());
        // A peer that closes without sending anything is exempt, since there is no request to
        // refuse.
        if (error && error != Http::error::end_of_stream)
            Require(reply && reply->Code != RankService::Status::Ok, "a request that the parser stops at is refused");
        if (!error) {
            Require(parser.is_done(), "a request without error is whole");
            Require(parser.get().body().size() <= RankService::LargestRequest, "the body stays within its limit");
        }
        // The body of a refused request is not read at all.
        const bool isSound = !reply && ReadRequest(parser.get().body());
        // A request that was not refused gets a plain Ok reply here, so the check of the framing
        // below covers both outcomes.
        const std::string wire = WireOf(ResponseOf(reply.value_or(RankService::Reply{RankService::Status::Ok, "{}"})));
        Require(wire.starts_with("HTTP/1.1 ") && wire.find("Connection: close\r\n") != std::string::npos,
                "every reply is HTTP and closes its connection");
        return isSound;
    }

    static bool ReadRequest(std::string_view rRequest) {
        if (rRequest.size() > RankService::LargestRequest)
            return false;
        // Most inputs end here, without the cost of a database.
        RoleRankParam sent;
        try {
            sent = Game::Leaderboard::ReadRankRequest(rRequest).info;
        } catch (const FormatError&) {
            return false;
        }
        // The request has been parsed, so from here on anything missing is a fault. That is why
        // value() and at() are used: they throw where ReadReply in Read may come back empty.
        const RankService::Reply reply = Answer(rRequest);
        Require(reply.Code == RankService::Status::Ok, "a sound request is answered");
        const UpdateRankResultParam board = ReadReply(reply.Body).value();
        // selfRank counts from 0, so it is used as an index into topN: 0 is the first entry.
        const RoleRankParam& listed = board.topN.value().at(board.selfRank);
        Require(listed.uId == sent.uId && listed.name == sent.name && listed.score == sent.score,
                "the game finds its player on the board");
        return true;
    }
};

} // namespace

std::unique_ptr<Target> MakeLeaderboardTarget() {
    return std::make_unique<LeaderboardTarget>();
}

} // namespace Orvane::Fuzz
