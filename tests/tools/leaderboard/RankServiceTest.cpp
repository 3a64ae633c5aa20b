#include "tools/leaderboard/RankService.h"

#include "core/json/JsonParser.h"
#include "engine/platform/Files.h"
#include "net/NetTypes.h"
#include "net/leaderboard/NetworkClientHttp.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Shell.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <random>

namespace Game::Leaderboard {
namespace {

using namespace Orvane::Testing;
using namespace testing;
using Status = RankService::Status;

std::string Request(const std::string& rId, const std::string& rScore, const std::string& rName = "Ann",
                    const std::string& rBoard = "Score") {
    return fmt::format(R"({{"method":"UpdateRank","params":{{"rankName":"{0}","info":{{"uId":"{1}","score":"{2}",)"
                       R"("name":"{3}","icon":"headIcon0","rank":"0","money":"0","moneyUnit":"0"}}}}}})",
                       rBoard, rId, rScore, rName);
}

std::string Replaced(std::string rText, const std::string& rOld, const std::string& rNew) {
    return rText.replace(rText.find(rOld), rOld.size(), rNew);
}

Net::UpdateRankResultParam BoardIn(const RankService::Reply& rReply) {
    EXPECT_EQ(rReply.Code, Status::Ok) << rReply.Body;
    return Orvane::Core::JsonParser::Parse(rReply.Body)->ToObject<Net::UpdateRankResultParam>();
}

class RankServiceTest : public Test {
protected:
    RankServiceTest() { Net::RegisterNetTypes(); }

    /// The player's place, then the names on the board.
    std::string Standing(const std::string& rRequest) {
        const Net::UpdateRankResultParam board = BoardIn(mService.Answer(rRequest));
        std::string text = std::to_string(board.selfRank);
        for (const Net::RoleRankParam& entry : board.topN.value())
            text += ' ' + entry.name;
        return text;
    }

    TempFolder mFolder;
    std::filesystem::path mFile = mFolder / "new folder/boards.db";
    RankService mService{mFile};
};

TEST_F(RankServiceTest, KeepsEachPlayersLatestScoreOnEachBoardHighestFirst) {
    EXPECT_EQ(Standing(Request("a", "9", "Ann")), "0 Ann");
    EXPECT_EQ(Standing(Request("b", "1E+300", "Bo")), "0 Bo Ann");
    EXPECT_EQ(Standing(Request("c", "10", "Cy")), "1 Bo Cy Ann");
    EXPECT_EQ(Standing(Request("b", "9", "Bob")), "2 Cy Ann Bob");
    EXPECT_EQ(Standing(Request("a", "9", "Ann")), "1 Cy Ann Bob");
    EXPECT_EQ(Standing(Request("b", "2", "Bob", "CatType")), "0 Bob");
    EXPECT_EQ(Standing(Request("x' OR '1'='1", "0", "');DROP TABLE entry;--")), "3 Cy Ann Bob ');DROP TABLE entry;--");

    EXPECT_EQ(BoardIn(RankService(mFile).Answer(Request("e", "-1"))).selfRank, 4);
}

TEST_F(RankServiceTest, GivesTheTopFiftyWithoutTheirIdentifiersAndWithinWhatTheGameAccepts) {
    std::string longestName;
    for (int count = 0; count < 256; ++count)
        longestName += "\\u0001";
    for (int player = 1; player <= 55; ++player) {
        const std::string request = Request(fmt::format("secret{0}", player), std::to_string(player), longestName);
        mService.Answer(Replaced(request, "headIcon0", longestName));
    }

    const RankService::Reply reply = mService.Answer(Request("last", "0"));
    const Net::UpdateRankResultParam board = BoardIn(reply);
    EXPECT_EQ(board.selfRank, 55);
    ASSERT_THAT(board.topN, Optional(SizeIs(50)));
    EXPECT_EQ(board.topN->front().score, 55);
    EXPECT_EQ(board.topN->back().score, 6);
    EXPECT_THAT(reply.Body, Not(HasSubstr("secret")));
    EXPECT_LE(reply.Body.size(), Net::NetworkClientHttp::LargestReply);
}

TEST_F(RankServiceTest, RefusesABadRequestAndChangesNothing) {
    const std::string good = Request("a", "5");
    mService.Answer(good);
    const Orvane::Bytes before = Orvane::Files::ReadBytes(mFile);

    const std::string other = Request("a", "6");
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
    for (const char* score : {"", "lots", "NaN", "Infinity", "-inf", "1e999", "1.7976931348623157e308"})
        requests.push_back(Request("a", score));
    for (std::size_t length = 0; length < other.size(); ++length)
        requests.push_back(other.substr(0, length));

    for (const std::string& request : requests)
        EXPECT_EQ(mService.Answer(request).Code, Status::BadRequest) << request;
    EXPECT_EQ(mService.Answer(other + std::string(RankService::LargestRequest, ' ')).Code, Status::TooLarge);
    EXPECT_EQ(Orvane::Files::ReadBytes(mFile), before);
    EXPECT_TRUE(TookErrors("Json grammar error!"));
}

TEST_F(RankServiceTest, MangledRequestsNeverSpoilTheBoardForOthers) {
    constexpr std::string_view Pieces = "{}[]\",:\\/*eE-9. \n\x80";
    std::mt19937 chance(1);
    for (int round = 0; round < 500; ++round) {
        std::string request = Request("a", "1.5E+30");
        for (int change = 0; change < 3; ++change)
            request.replace(chance() % request.size(), chance() % 3, 1, Pieces[chance() % Pieces.size()]);
        EXPECT_THAT(mService.Answer(request).Code, AnyOf(Status::Ok, Status::BadRequest)) << request;
    }
    LogCapture::Current().TakeErrors(); // the JSON reader's own

    EXPECT_THAT(BoardIn(mService.Answer(Request("b", "1"))).topN, Optional(SizeIs(Gt(1))));
}

TEST(LeaderboardProgram, AnswersCurl) {
    const TempFolder folder;
    const LeaderboardProcess service(folder / "boards.db");
    const auto post = [&](const std::string& rInput, const std::string& rOptions = "") {
        return RunShell(fmt::format("{0} | curl -s --noproxy '*' -w ' %{{http_code}}' --data-binary @- {1} "
                                    "-H 'Content-Type: content/text;encoding=utf-8' {2}",
                                    rInput, rOptions, service.Url()))
            .Output;
    };
    const std::string request = fmt::format("printf %s '{0}'", Request("a", "1E+15"));

    EXPECT_THAT(post("echo rubbish"), EndsWith(" 400"));
    EXPECT_THAT(post(request, "-H 'Content-Type: multipart/form-data; boundary=b'"), EndsWith(" 400"));
    EXPECT_THAT(post("head -c 20000 /dev/zero"), EndsWith(" 413"));
    EXPECT_THAT(post("head -c 20000 /dev/zero", "-H 'Transfer-Encoding: chunked'"), EndsWith(" 413"));
    EXPECT_EQ(post(request), R"({"selfRank":"0","topN":[{"uId":"a","score":"1E+15","name":"Ann","icon":"headIcon0",)"
                             R"("rank":"0","money":"0","moneyUnit":"0"}]} 200)");
}

TEST(LeaderboardProgram, DoesNotShareATakenPort) {
    const TempFolder folder;
    const LeaderboardProcess first(folder / "first.db");
    const ShellResult second =
        RunShell(fmt::format("timeout 10 '{0}' --port {1} --db '{2}'", LeaderboardProcess::Program().string(),
                             first.Port(), (folder / "second.db").string()));
    EXPECT_EQ(second.Status, 1);
    EXPECT_EQ(second.Output,
              fmt::format("The leaderboard cannot listen on 127.0.0.1:{0}: Address already in use\n", first.Port()));
}

} // namespace
} // namespace Game::Leaderboard
