#include "tests/tools/leaderboard/Requests.h"

#include <fmt/format.h>

namespace Game::Leaderboard {

std::string Request(const std::string& rId, const std::string& rScore, const std::string& rName,
                    const std::string& rBoard) {
    return fmt::format(R"({{"method":"UpdateRank","params":{{"rankName":"{0}","info":{{"uId":"{1}","score":"{2}",)"
                       R"("name":"{3}","icon":"headIcon0","rank":"0","money":"0","moneyUnit":"0"}}}}}})",
                       rBoard, rId, rScore, rName);
}

} // namespace Game::Leaderboard
