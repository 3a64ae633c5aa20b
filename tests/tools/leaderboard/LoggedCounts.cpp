#include "tests/tools/leaderboard/LoggedCounts.h"

#include <regex>
#include <sstream>

namespace Game::Leaderboard {

std::map<std::string, int> LoggedCounts(const std::string& rOutput) {
    // Each count follows the time or another count's detail, and its meaning ends with the status, if any.
    static const std::regex Count(R"((?:^|, )(\d+) ([a-z' ]*[a-z](?: \(\d{3}(?:, \d{3})?\))?))");
    constexpr std::string_view Start = "In the last ";
    std::map<std::string, int> counts;
    std::istringstream lines(rOutput);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find(Start);
        const std::size_t colon = line.find(" s: ", start);
        if (start == std::string::npos || colon == std::string::npos)
            continue;
        const std::string listed = line.substr(colon + 4);
        for (auto match = std::sregex_iterator(listed.begin(), listed.end(), Count); match != std::sregex_iterator();
             ++match)
            counts[(*match)[2]] += std::stoi((*match)[1]);
    }
    return counts;
}

} // namespace Game::Leaderboard
