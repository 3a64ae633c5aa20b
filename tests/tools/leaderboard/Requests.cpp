/*
 * Writes the JSON body of a score update and posts it to a running service, turning the reply into
 * one short line for a test to compare.
 */
#include "tests/tools/leaderboard/Requests.h"

#include "core/json/JsonParser.h"
#include "net/leaderboard/RankRecords.h"
#include "tests/tools/leaderboard/LoopbackClient.h"

#include <fmt/format.h>

namespace Game::Leaderboard {

std::string Request(const std::string& rId, const std::string& rScore, const std::string& rName,
                    const std::string& rBoard) {
    return fmt::format(R"({{"method":"UpdateRank","params":{{"rankName":"{0}","info":{{"uId":"{1}","score":"{2}",)"
                       R"("name":"{3}","icon":"headIcon0","rank":"0","money":"0","moneyUnit":"0"}}}}}})",
                       rBoard, rId, rScore, rName);
}

std::string StandingAfter(int nPort, const std::string& rRequest) {
    LoopbackClient client(nPort);
    client.Send(PostOf(rRequest));
    const std::string reply = client.Receive(Patiently);
    // Without a complete status line the status is 0, so silence also shows up as a mismatch.
    if (StatusOf(reply) != 200)
        return fmt::format("{0} {1}", StatusOf(reply), BodyOf(reply));
    const auto board = Orvane::Core::JsonParser::Parse(BodyOf(reply))->ToObject<Net::UpdateRankResultParam>();
    std::string text = std::to_string(board.selfRank);
    for (const Net::RoleRankParam& entry : board.topN.value())
        text += ' ' + entry.name;
    return text;
}

} // namespace Game::Leaderboard
