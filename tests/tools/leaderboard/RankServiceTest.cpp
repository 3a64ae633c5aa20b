/*
 * Runs the ranking service inside the test process, on SQLite and on Redis boards, and checks the
 * standings, refusals, limits and cost of its updates, then how the Redis store connects. Requests
 * are JSON texts, some of them altered by replacing a piece, and a good reply is parsed back into
 * a board. Most expectations depend on the requests before them in the same test, since each
 * accepted update changes the boards that the next reply shows. The refusal tests compare
 * snapshots to show that nothing was stored.
 */
#include "tools/leaderboard/RankService.h"
#include "tools/leaderboard/RankRequest.h"
#include "tools/leaderboard/RedisRankStore.h"

#include "core/json/JsonParser.h"
#include "core/util/GoldLimit.h"
#include "core/util/NumberText.h"
#include "net/NetTypes.h"
#include "net/leaderboard/NetworkClientHttp.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/RedisProcess.h"
#include "tests/support/Shell.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/leaderboard/Requests.h"
#include "tests/tools/leaderboard/TestBoards.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <random>

namespace Game::Leaderboard {
namespace {

using namespace Orvane::Testing;
using namespace testing;
using Status = RankService::Status;

// Replaces the first occurrence only. The old text must be there: otherwise find gives npos and
// replace throws std::out_of_range, so a case that no longer fits the request cannot pass
// unnoticed.
std::string Replaced(std::string rText, const std::string& rOld, const std::string& rNew) {
    return rText.replace(rText.find(rOld), rOld.size(), rNew);
}

Net::UpdateRankResultParam BoardIn(const RankService::Reply& rReply) {
    EXPECT_EQ(rReply.Code, Status::Ok) << rReply.Body;
    return Orvane::Core::JsonParser::Parse(rReply.Body)->ToObject<Net::UpdateRankResultParam>();
}

/// The player's place, then the names on the board.
std::string StandingIn(RankService& rService, const std::string& rRequest) {
    // Places count from 0, so "1 Bo Cy Ann" means that the player is second, which is Cy. A player
    // below the listed names still gets a place, as in "3 Bo Cy Ann".
    const Net::UpdateRankResultParam board = BoardIn(rService.Answer(rRequest));
    std::string text = std::to_string(board.selfRank);
    for (const Net::RoleRankParam& entry : board.topN.value())
        text += ' ' + entry.name;
    return text;
}

class RankServiceTest : public TestWithParam<StoreKind> {
protected:
    RankServiceTest() { Net::RegisterNetTypes(); }

    std::string Standing(const std::string& rRequest) { return StandingIn(mService, rRequest); }

    // The boards are declared before the service because it opens its store from them, and so they
    // also outlive it.
    TestBoards mBoards{GetParam()};
    RankService mService{mBoards.Open()};
};

INSTANTIATE_TEST_SUITE_P(Stores, RankServiceTest, Values(StoreKind::Sqlite, StoreKind::Redis), &NameOfStore);

// Scores rank as numbers, not as text: 10 is above 9, and 1E+150 above both. A player who comes to
// a score that another holds goes behind: Bob drops to 9 and lands after Ann, while Ann, sending
// her 9 again, keeps her place.
TEST_P(RankServiceTest, KeepsEachPlayersLatestScoreOnEachBoardHighestFirst) {
    EXPECT_EQ(Standing(Request("a", "9", "Ann")), "0 Ann");
    EXPECT_EQ(Standing(Request("b", "1E+150", "Bo")), "0 Bo Ann");
    EXPECT_EQ(Standing(Request("c", "10", "Cy")), "1 Bo Cy Ann");
    EXPECT_EQ(Standing(Request("b", "9", "Bob")), "2 Cy Ann Bob");
    EXPECT_EQ(Standing(Request("a", "9", "Ann")), "1 Cy Ann Bob");
    EXPECT_EQ(Standing(Request("b", "2", "Bob", "CatType")), "0 Bob");
    // The quotes in the identifier and the name must come through as plain text, with the three
    // earlier players still on the board.
    EXPECT_EQ(Standing(Request("x' OR '1'='1", "0", "');DROP TABLE entry;--")), "3 Cy Ann Bob ');DROP TABLE entry;--");

    // A second service on the same boards finds the four stored players. The new score of 0 ties
    // with the last of them and goes behind it, at place 4.
    EXPECT_EQ(BoardIn(RankService(mBoards.Open()).Answer(Request("e", "0"))).selfRank, 4);
}

TEST_P(RankServiceTest, GivesTheTopFiftyWithoutTheirIdentifiersAndWithinWhatTheGameAccepts) {
    std::string longestName;
    // Each escape takes six bytes in the request but is one character once parsed, so the name has
    // 256 characters, one fewer than the length refused below. JSON must escape control characters
    // in the reply too, which makes these entries about as large as they can be.
    for (int count = 0; count < 256; ++count)
        longestName += "\\u0001";
    for (int player = 1; player <= 55; ++player) {
        const std::string request = Request(fmt::format("secret{0}", player), std::to_string(player), longestName);
        mService.Answer(Replaced(request, "headIcon0", longestName));
    }

    // The scores 1 to 55 are taken, so a score of 0 comes after 55 players. The fifty entries
    // listed then run from 55 down to 6.
    const RankService::Reply reply = mService.Answer(Request("last", "0"));
    const Net::UpdateRankResultParam board = BoardIn(reply);
    EXPECT_EQ(board.selfRank, 55);
    ASSERT_THAT(board.topN, Optional(SizeIs(50)));
    EXPECT_EQ(board.topN->front().score, 55);
    EXPECT_EQ(board.topN->back().score, 6);
    EXPECT_THAT(reply.Body, Not(HasSubstr("secret")));
    EXPECT_LE(reply.Body.size(), Net::NetworkClientHttp::LargestReply);
}

TEST_P(RankServiceTest, RefusesABadRequestAndChangesNothing) {
    const std::string good = Request("a", "5");
    mService.Answer(good);
    const std::string before = mBoards.Snapshot();

    // This differs from the stored request in its score, so if a variant of it were accepted for
    // player "a", the snapshot would change.
    const std::string other = Request("a", "6");
    // Some of these are not JSON, some are JSON of the wrong shape, and some break a rule for a
    // value: an empty identifier, a board name in the wrong case, a name of 257 characters, a byte
    // that is not UTF-8.
    std::vector<std::string> requests = {
        "[]",
        std::string(4000, '['),
        other + "x",
        other + other,
        Replaced(other, "UpdateRank", "DropRank"),
        Replaced(other, "params", "param"),
        Replaced(other, R"("name":"Ann",)", ""),
        Replaced(other, R"("Ann")", "{}"),
        Replaced(other, R"("a")", "null"),
        Replaced(other, R"("rank":"0")", R"("rank":"0" "0")"),
        Request("", "6"),
        Request("a", "6", "Ann", "score"),
        Request("a", "6", std::string(257, 'n')),
        Request("a", "6", "\xff"),
    };
    // Adds every shorter beginning of the request, from the empty text to the one that lacks just
    // the last brace.
    for (std::size_t length = 0; length < other.size(); ++length)
        requests.push_back(other.substr(0, length));

    for (const std::string& request : requests)
        EXPECT_EQ(mService.Answer(request).Code, Status::BadRequest) << request;
    // Trailing spaces are valid JSON, so the length alone earns this refusal, and with its own
    // status.
    EXPECT_EQ(mService.Answer(other + std::string(RankService::LargestRequest, ' ')).Code, Status::TooLarge);
    EXPECT_EQ(mBoards.Snapshot(), before);
}

/// Each is refused with the reason, and changes nothing.
TEST_P(RankServiceTest, RefusesAScoreThatTheGameCannotShow) {
    mService.Answer(Request("a", "5"));
    const std::string before = mBoards.Snapshot();
    const std::string notFinite = R"("score" is not a finite number.)";
    const std::string negative = R"("score" is negative.)";
    const std::string above = R"("score" is above 9.9999E+182, the most that the game can show.)";
    // The reasons depend on the order of the checks. 1e999 does not fit a double and so is not
    // finite, 1e308 fits and is above the limit, and -1e300 is called negative. One case sends the
    // score as a bare number instead of a string, and the same limit holds for it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Request("a", "1e308"), above},
        {Request("a", "1e200"), above},
        {Request("a", "1.7976931348623157e308"), above},
        {Request("a", "9.99991E+182"), above},
        {Replaced(Request("a", "0"), R"("0","name")", R"(1e200,"name")"), above},
        {Request("a", "-1e300"), negative},
        {Request("a", "-0.000001"), negative},
        {Request("a", "NaN"), notFinite},
        {Request("a", "Infinity"), notFinite},
        {Request("a", "-inf"), notFinite},
        {Request("a", "1e999"), notFinite},
        {Request("a", "1e" + std::string(200, '9')), notFinite},
        {Request("a", ""), notFinite},
        {Request("a", "lots"), notFinite},
    };
    for (const auto& [request, reason] : cases) {
        const RankService::Reply reply = mService.Answer(request);
        EXPECT_EQ(reply.Code, Status::BadRequest) << request;
        EXPECT_EQ(reply.Body, reason) << request;
    }
    EXPECT_EQ(mBoards.Snapshot(), before);
}

/// The largest that the money text shows in its own form is a score, and a negative zero is an ordinary zero, which
/// the game would otherwise show with its sign.
TEST_P(RankServiceTest, TakesTheLargestScoreTheGameCanShowAndZeroWithoutItsSign) {
    // The limit is written by the same number formatting that the game's code offers, and the
    // exact comparison below shows that no digit is lost on the way through the request, the
    // boards and the reply.
    const std::string largest = Orvane::Core::NumberText::Format(Orvane::Core::GoldLimit::Largest);
    const RankService::Reply reply = mService.Answer(Request("a", largest));
    EXPECT_THAT(reply.Body, HasSubstr(fmt::format(R"("score":"{0}")", largest)));
    EXPECT_EQ(BoardIn(reply).topN->front().score, Orvane::Core::GoldLimit::Largest);
    // The text includes the quotes around the score, so "-0" would not match.
    EXPECT_THAT(mService.Answer(Request("b", "-0")).Body, HasSubstr(R"("uId":"b","score":"0",)"));
}

/// Two readers of such a request could take it for two different ones; the game never sends one.
TEST_P(RankServiceTest, RefusesJsonThatIsNotStrictlyJson) {
    const std::string good = Request("a", "5");
    const std::vector<std::string> requests = {
        Replaced(good, R"("Ann")", std::string("\"A\0nn\"", 6)),
        Replaced(good, R"("Ann")", "\"A\rnn\""),
        Replaced(good, R"("Ann")", "\"A\nnn\""),
        Replaced(good, R"("Ann")", "\"A\tnn\""),
        Replaced(good, R"(,"name")", std::string("\0,\"name\"", 8)),
        Replaced(good, R"(,"name")", "/* a comment */,\"name\""),
        Replaced(good, R"(,"name")", "// a comment\n,\"name\""),
        Replaced(good, R"("rankName":"Score")", R"("rankName":"Score","rankName":"CatType")"),
        Replaced(good, R"("rankName":"Score")", R"("rankName":"Score","rank\u004eame":"CatType")"),
        Replaced(good, R"("score":"5")", R"("score":"5","score":"6")"),
        Replaced(good, R"("method":"UpdateRank")", R"("method":"UpdateRank","method":"UpdateRank")"),
    };
    for (const std::string& request : requests) {
        const RankService::Reply reply = mService.Answer(request);
        EXPECT_EQ(reply.Code, Status::BadRequest) << request;
        EXPECT_THAT(reply.Body, AnyOf("The request is not JSON.", StartsWith("The request repeats the key")))
            << request;
    }
    // Index 7 is the case with "rankName" written twice. A case inserted before it would shift the
    // index.
    EXPECT_EQ(mService.Answer(requests[7]).Body, R"(The request repeats the key "rankName".)");
    // A line break between tokens is white space, and escaped control characters are text.
    EXPECT_EQ(mService.Answer(Replaced(good, R"(,"name")", "\r\n,\"name\"")).Code, Status::Ok);
    EXPECT_EQ(mService.Answer(Replaced(good, R"("Ann")", R"("A\u0000\r")")).Code, Status::Ok);
}

TEST_P(RankServiceTest, MangledRequestsNeverSpoilTheBoardForOthers) {
    constexpr std::string_view Pieces = "{}[]\",:\\/*eE-9. \n\x80";
    // The fixed seed lets a failing round be repeated by running the test again.
    std::mt19937 chance(1);
    for (int round = 0; round < 500; ++round) {
        std::string request = Request("a", "1.5E+30");
        // Each change puts one character in place of none, one or two, so it inserts, overwrites
        // or shortens. Three changes take away at most three characters, so the request never
        // becomes empty and the remainder by its size is defined.
        for (int change = 0; change < 3; ++change)
            request.replace(chance() % request.size(), chance() % 3, 1, Pieces[chance() % Pieces.size()]);
        // A change inside a name or a digit can leave a valid request, so both outcomes are
        // allowed, but no other.
        EXPECT_THAT(mService.Answer(request).Code, AnyOf(Status::Ok, Status::BadRequest)) << request;
    }

    // More than one entry means that some of the mangled requests were accepted and that the board
    // can still be read with them on it.
    EXPECT_THAT(BoardIn(mService.Answer(Request("b", "1"))).topN, Optional(SizeIs(Gt(1))));
}

TEST_P(RankServiceTest, KeepsOnlyTheHighestScoresOfAFullBoard) {
    // With room for three, Di at 1 is told place 3 but is not listed, and Ed at 20 pushes out Ann
    // at 5. Ann's 10 then ties with Cy, goes behind and falls outside again. Bo is already on the
    // board, so dropping to 0 moves him to the end without removing him.
    RankService service(mBoards.Open(3));
    EXPECT_EQ(StandingIn(service, Request("a", "5", "Ann")), "0 Ann");
    EXPECT_EQ(StandingIn(service, Request("b", "1E+150", "Bo")), "0 Bo Ann");
    EXPECT_EQ(StandingIn(service, Request("c", "10", "Cy")), "1 Bo Cy Ann");
    EXPECT_EQ(StandingIn(service, Request("d", "1", "Di")), "3 Bo Cy Ann");
    EXPECT_EQ(StandingIn(service, Request("e", "20", "Ed")), "1 Bo Ed Cy");
    EXPECT_EQ(StandingIn(service, Request("a", "10", "Ann")), "3 Bo Ed Cy");
    EXPECT_EQ(StandingIn(service, Request("b", "0", "Bo")), "2 Ed Cy Bo");

    // Opening the same boards with a smaller limit cuts them down by the next update: Fay joins
    // Ed, and Cy and Bo are gone. Cy's 11 is below Ed's 20, so it gets place 2 and no entry.
    RankService smaller(mBoards.Open(2));
    EXPECT_EQ(StandingIn(smaller, Request("f", "30", "Fay")), "0 Fay Ed");
    EXPECT_EQ(StandingIn(smaller, Request("c", "11", "Cy")), "2 Fay Ed");
}

/// What one update of the lowest player of a board costs the boards' engine, once the player is on it: of each
/// count, the part that the update adds.
std::map<std::string, std::int64_t> CostOfPlacing(const TestBoards& rBoards, const std::string& rBoard, int nPlace) {
    std::unique_ptr<RankStore> store = rBoards.Open();
    // The service takes over the pointer but the store itself stays where it is, so this reference
    // is good for as long as the service lives.
    const RankStore& counted = *store;
    RankService service(std::move(store));
    const std::string request = Request("last", "1", "Ann", rBoard);
    EXPECT_EQ(BoardIn(service.Answer(request)).selfRank, nPlace);
    // The first answer put the player on the board, so what follows measures an update and not an
    // insertion. The counts are running totals, and this reading is the one to subtract.
    std::map<std::string, std::int64_t> cost = rBoards.WorkDone(counted);
    EXPECT_EQ(BoardIn(service.Answer(request)).selfRank, nPlace);
    // With 5 before and 8 after, 3 remains. A name that appears only in the second reading starts
    // from 0, because the map creates it.
    for (const auto& [name, count] : rBoards.WorkDone(counted))
        cost[name] = count - cost[name];
    // Redis still lists commands that ran only earlier, such as while the boards were filled.
    // Their difference is 0, and dropping them leaves just what the update itself ran.
    std::erase_if(cost, [](const auto& rCount) { return rCount.second == 0; });
    return cost;
}

/// One board grows a hundredfold past the other. On SQLite each request counts everyone above along the index, so its
/// steps may grow as the board does, but no faster. On Redis a place in a sorted set costs the logarithm of its size,
/// and what the service adds is the commands that its script runs: the same ones, as often, on either board.
TEST_P(RankServiceTest, PlacesTheLowestPlayerOfAHundredThousand) {
    constexpr int Few = 1'000;
    constexpr int Many = 100'000;
    // Both boards are filled before either is measured. With the measured player they hold 1,000
    // and 100,000, and as places count from 0 that player stands at 999 and 99,999.
    mBoards.Fill("Score", Few - 1);
    mBoards.Fill("CatType", Many - 1);
    const std::map<std::string, std::int64_t> few = CostOfPlacing(mBoards, "Score", Few - 1);
    const std::map<std::string, std::int64_t> many = CostOfPlacing(mBoards, "CatType", Many - 1);
    RecordProperty("work", fmt::format("{0} at {1}, {2} at {3}", few, Few, many, Many));
    fmt::print("{0}: {1} at {2} players, {3} at {4}\n", NameOf(GetParam()), few, Few, many, Many);
    // The ratio of the sizes is 100, so if the small board took 2,000 steps, the large one may
    // take up to 200,000.
    if (GetParam() == StoreKind::Redis)
        EXPECT_EQ(many, few);
    else
        EXPECT_LE(many.at("steps"), few.at("steps") * (Many / Few));
}

TEST(RedisRankStore, FailsWhileRedisIsAwayAndConnectsAgainOnceItIsBack) {
    Net::RegisterNetTypes();
    // The optional lets the test stop the server and later start another one on the same port.
    std::optional<RedisProcess> redis(std::in_place);
    const int port = redis->Port();
    RankService service(std::make_unique<RedisRankStore>(redis->Url(), 10));
    EXPECT_EQ(service.Answer(Request("a", "1")).Code, Status::Ok);

    redis.reset();
    // The outage comes back as a reply and not as an exception. The body speaks in general terms,
    // while the address stands in the detail.
    const RankService::Reply reply = service.Answer(Request("a", "2"));
    EXPECT_EQ(reply.Code, Status::Unavailable);
    EXPECT_EQ(reply.Body, "The boards are out of reach.");
    EXPECT_EQ(reply.Trouble, Troubles::Kind::BoardsFailed);
    EXPECT_THAT(reply.Detail, HasSubstr(fmt::format("Redis at 127.0.0.1:{0} is out of reach", port)));

    // The same service object must find the new server by itself. Bo stands alone because that
    // server starts without Ann's entry.
    redis.emplace(port);
    EXPECT_EQ(StandingIn(service, Request("b", "3", "Bo")), "0 Bo");
}

TEST(RedisRankStore, LogsInAndChoosesTheDatabaseThatItsAddressNames) {
    Net::RegisterNetTypes();
    // The password contains both ':' and '@', so the address splits correctly only if the first
    // colon ends the user's name and the last '@' ends the password.
    const RedisProcess redis(RedisProcess::FreePort(), "--requirepass 'pass:@word'");
    const std::string place = fmt::format("127.0.0.1:{0}", redis.Port());
    RankService service(std::make_unique<RedisRankStore>(fmt::format("redis://:pass:@word@{0}/3", place), 10));
    EXPECT_EQ(StandingIn(service, Request("a", "1", "Ann")), "0 Ann");
    // Naming the user "default" reaches the same database 3, where Ann already is, while database
    // 4 below starts empty.
    RankService asUser(std::make_unique<RedisRankStore>(fmt::format("redis://default:pass:@word@{0}/3", place), 10));
    EXPECT_EQ(StandingIn(asUser, Request("b", "2", "Bo")), "0 Bo Ann");
    RankService inAnother(std::make_unique<RedisRankStore>(fmt::format("redis://:pass:@word@{0}/4", place), 10));
    EXPECT_EQ(StandingIn(inAnother, Request("c", "3", "Cy")), "0 Cy");

    // A wrong password and a missing one must both fail. The store is called directly here to see
    // the exception itself.
    for (const std::string& url : {fmt::format("redis://:wrong@{0}", place), fmt::format("redis://{0}", place)})
        EXPECT_THROW(RedisRankStore(url, 10).Update(ReadRankRequest(Request("d", "1"))), Orvane::IoError) << url;
}

} // namespace
} // namespace Game::Leaderboard
