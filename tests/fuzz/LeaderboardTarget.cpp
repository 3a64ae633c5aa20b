// Both ends of the leaderboard. An input is given to the service as a request and to the game as a reply.

#include "core/json/JsonParser.h"
#include "net/leaderboard/HttpApi.h"
#include "tests/fuzz/Target.h"
#include "tools/leaderboard/RankRequest.h"
#include "tools/leaderboard/RankService.h"
#include "tools/leaderboard/SqliteRankStore.h"

namespace Orvane::Fuzz {
namespace {

using namespace Game::Net;
using Game::Leaderboard::RankService;

constexpr const char* NoFile = ":memory:";
constexpr int MostEntries = 2;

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
        const std::string request = RequestOf(UpdateRankParam::ScoreBoard, {"tester_1", 1.5e30, "Zoë \"Z\"", "icon"});
        const std::string other = RequestOf(UpdateRankParam::CatTypeBoard, {"tester_2", 25, "Ada", "icon"});
        return {ToBytes(request), ToBytes(other), ToBytes(Answer(request).Body)};
    }

    bool Read(ByteView rInput) override {
        const bool isReply = ReadReply(AsText(rInput)).value_or(UpdateRankResultParam()).topN.has_value();
        return ReadRequest(AsText(rInput)) || isReply;
    }

private:
    static RankService::Reply Answer(std::string_view rRequest) {
        RankService service(std::make_unique<Game::Leaderboard::SqliteRankStore>(NoFile, MostEntries));
        service.Answer(RequestOf(UpdateRankParam::ScoreBoard, {"rival", 100, "Rival", "icon"}));
        return service.Answer(rRequest);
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
        const RankService::Reply reply = Answer(rRequest);
        Require(reply.Code == RankService::Status::Ok, "a sound request is answered");
        const UpdateRankResultParam board = ReadReply(reply.Body).value();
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
