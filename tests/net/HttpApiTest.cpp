/*
 * Checks the leaderboard client, and the HTTP client beneath it, against servers that the test
 * runs: some with canned replies, one that stays silent, and the real leaderboard service. A test
 * points the HttpApi singleton at a server, then runs frames until the request's task completes
 * with a parsed board or with none. The address stays in the singleton until it is set again, so
 * it has to be set before asking. What was sent and received is judged from the captured log as
 * well as from the result.
 */
#include "net/leaderboard/HttpApi.h"

#include "core/json/JsonParser.h"
#include "engine/platform/BuildSettings.h"
#include "net/NetTypes.h"
#include "tests/support/Frames.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace Game::Net {
namespace {

using namespace Orvane::Testing;
using namespace testing;
using Reply = LocalHttpServer::Reply;
using Request = LocalHttpServer::Request;

// A valid reply. Paired with a bad status or too much padding, it shows that the refusal is not
// due to the board itself.
constexpr const char* SmallBoard = R"({"selfRank":4,"topN":[]})";

class HttpApiTest : public testing::Test {
protected:
    HttpApiTest() {
        RegisterNetTypes();
        Orvane::Core::CoroutineManager::Instance().Initialize();
    }

    // The handler holds its own copy of the reply because it outlives this call.
    static LocalHttpServer Answering(Reply rReply) {
        return LocalHttpServer([rReply](const Request&) { return rReply; });
    }

    std::optional<UpdateRankResultParam> Ask(const std::string& rUrl) const {
        HttpApi::Instance().SetHttpUri(rUrl);
        return FinishInRealTime(HttpApi::Instance().GetRankList(mRequest))->RankResult;
    }

    // The name and icon contain the beginning of the key "params", so editing the request as plain
    // text could damage them. The score is beyond the range of a 64-bit integer and has to travel
    // in exponent form.
    UpdateRankParam mRequest{"Score", {.uId = "secret-1", .score = 1.5e20, .name = "paramedic", .icon = "param"}};
};

TEST_F(HttpApiTest, PostsTheExactRequestAndKeepsIdentifiersOutOfTheLog) {
    // Has to come before Ask, which replaces the address.
    EXPECT_EQ(HttpApi::Instance().HttpUri(), fmt::format("http://{0}:7100/", Orvane::BuildSettings::LeaderboardHost));
    // Hands the request from the server's handler to the test. A promise can be set only once, so
    // a second request would throw in the handler.
    std::promise<Request> seen;
    const LocalHttpServer server([&seen](const Request& rRequest) {
        seen.set_value(rRequest);
        // The identifiers include an escaped quote, a blank before the colon and a bare number.
        // All must be masked in the log, while the name whose value is "uId" must stay.
        return Reply{.Body = R"({"topN":[{"uId" : "sec\"ret-2","name":"uId"},{"uId":77}]})"};
    });
    Ask(server.Url());

    // One template gives both the body as sent, with the real identifier, and the body as logged,
    // with the mask.
    const auto body = [](const char* rId) {
        return R"({"method":"UpdateRank","params":{"rankName":"Score","info":{"uId":")" + std::string(rId) +
               R"(","score":"1.5E+20","name":"paramedic","icon":"param","rank":"0","money":"0","moneyUnit":"0"}}})";
    };
    EXPECT_THAT(seen.get_future().get(), FieldsAre("POST", "/", "content/text;encoding=utf-8", body("secret-1")));
    EXPECT_THAT(LogCapture::Current().Lines(),
                ElementsAre("--- Post: " + body("***"),
                            R"(--- Received: {"topN":[{"uId" : "***","name":"uId"},{"uId":"***"}]})"));
}

TEST_F(HttpApiTest, ReadsQuotedAndBareValuesAndTellsAnAbsentListFromAnEmptyOne) {
    // The temporary server lives until the end of this full expression, so it is still up while
    // Ask waits for the reply.
    const auto full = Ask(Answering({.Body = R"({"extra":[1],"topN":[{"name":"Ann","score":2.5e3,"icon":"i"},
                                                 {"score":"7","rank":1}],"selfRank":"41"})"})
                              .Url());
    ASSERT_TRUE(full);
    EXPECT_EQ(full->selfRank, 41);
    // Numbers are read with or without quotes, 2.5e3 becoming 2500, and fields missing from an
    // entry come out as empty text or 0.
    EXPECT_THAT(full->topN,
                Optional(ElementsAre(FieldsAre("", 2500, "Ann", "i", 0, 0, 0), FieldsAre("", 7, "", "", 1, 0, 0))));

    EXPECT_THAT(Ask(Answering({.Body = SmallBoard}).Url()), Optional(FieldsAre(4, Optional(IsEmpty()))));
    EXPECT_THAT(Ask(Answering({.Body = "{}"}).Url()), Optional(FieldsAre(0, Eq(std::nullopt))));
}

TEST_F(HttpApiTest, CompletesWithoutAResultWhenThereIsNoUsableReply) {
    // The replies with status 500 and 404 carry a valid board, so the status alone must rule them
    // out. The last is also a valid board, but the added blanks push it past LargestReply.
    const Reply replies[] = {
        {500, SmallBoard},
        {404, SmallBoard},
        {200, ""},
        {200, "<html>Sign in to this network</html>"},
        {200, "[1,2]"},
        {200, "42"},
        {200, R"({"selfRank":1,"topN":[{"uId":"cut)"},
        {200, R"({"topN":"many"})"},
        {200, R"({"topN":[{"name":{}}]})"},
        {200, std::string(5000, '[')},
        {200, SmallBoard + std::string(NetworkClientHttp::LargestReply, ' ')},
    };
    for (const Reply& reply : replies)
        EXPECT_FALSE(Ask(Answering(reply).Url())) << reply.Status << ' ' << reply.Body.substr(0, 50);
    LogCapture::Current().TakeErrors(); // the JSON reader's own

    // Here the temporary server is gone at the semicolon, leaving an address where nobody listens.
    const std::string gone = Answering({}).Url();
    EXPECT_FALSE(Ask(gone));
    EXPECT_THAT(LogCapture::Current().Lines().back(), StartsWith("--- Post: "));
}

TEST_F(HttpApiTest, AnExchangeReportsItsStatusAndOnlyTimesOutWhenAskedTo) {
    std::promise<void> release;
    // The shared future is captured by value and can be waited on by several handlers, as two
    // requests ask for the silent path.
    const LocalHttpServer server([released = release.get_future().share()](const Request& rRequest) {
        if (rRequest.Path == "/silent")
            released.wait();
        return Reply{rRequest.Path == "/busy" ? 503 : 200, fmt::format(R"(["{0}"])", rRequest.Method)};
    });
    NetworkClientHttp client;
    const auto patient = client.Get(server.Url("/silent"));
    const auto busy = client.Get(server.Url("/busy"));
    // The time-out counts for requests started from here on. The patient one began earlier and
    // must still be waiting after the hasty one has given up.
    client.Initialize(1);
    const auto hasty = client.Get(server.Url("/silent"));

    FinishInRealTime(hasty->Finished());
    EXPECT_TRUE(hasty->IsError);
    // Needs no wait of its own, as it was answered while the hasty request ran into its time-out.
    EXPECT_TRUE(busy->IsError);
    EXPECT_EQ(busy->ErrorCode, 503);
    EXPECT_TRUE(patient->keepWaiting());

    release.set_value();
    FinishInRealTime(patient->Finished());
    EXPECT_EQ(Orvane::Deref(patient->Result).ToString(), R"(["GET"])");
}

TEST_F(HttpApiTest, AServiceThatNeverAnswersIsGivenUpAfterTheTimeOutWithItsConnectionsClosed) {
    SilentServer service;
    HttpApi::Instance().SetHttpUri(service.Url());
    const auto first = HttpApi::Instance().GetRankList(mRequest);
    const auto second = HttpApi::Instance().GetRankList(mRequest);
    // Both connections must be open before the clock is watched, or the counts below would mean
    // nothing.
    RunUntilInRealTime([&service] { return service.Accepted() == 2; });
    RunSeconds(HttpApi::TimeOutSeconds - 1);
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(service.StillOpen(), 2);

    // Together with the earlier wait this passes the time-out by a tenth of a second.
    RunSeconds(1.1);
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_FALSE(first.Result()->RankResult);
    EXPECT_FALSE(second.Result()->RankResult);
    EXPECT_EQ(service.StillOpen(), 0);
    // Nothing was received, so no line but those of the requests may appear.
    EXPECT_THAT(LogCapture::Current().Lines(), Each(StartsWith("--- Post: ")));
}

TEST_F(HttpApiTest, CallsUnderWayTogetherEachGetTheirOwnBoardFromTheRealService) {
    const TempFolder folder;
    const LeaderboardProcess service(folder / "boards.db");
    // Puts the fixture's player on the "Score" board, so that the two boards asked for below
    // differ.
    Ask(service.Url());

    // Quotes, a backslash and a character outside ASCII have to survive the way to the service and
    // back.
    const RoleRankParam player{.uId = "me", .score = 32, .name = "\"Mo\" \\ 猫", .icon = "headIcon3"};
    const auto gold = HttpApi::Instance().GetRankList({"Score", player});
    const auto cats = HttpApi::Instance().GetRankList({"CatType", player});
    const auto me = [&](int nPlace) { return FieldsAre("me", 32, player.name, "headIcon3", nPlace, 0, 0); };
    const auto other = FieldsAre("", 1.5e20, "paramedic", "param", 0, 0, 0);
    // Places count from 0. On "Score" a score of 32 comes after 1.5e20 and gets place 1, while on
    // "CatType" the player is alone at place 0. The other player's identifier comes back empty.
    EXPECT_THAT(FinishInRealTime(gold)->RankResult, Optional(FieldsAre(1, Optional(ElementsAre(other, me(1))))));
    EXPECT_THAT(FinishInRealTime(cats)->RankResult, Optional(FieldsAre(0, Optional(ElementsAre(me(0))))));
}

} // namespace
} // namespace Game::Net
