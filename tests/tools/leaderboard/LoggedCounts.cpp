#include "tests/tools/leaderboard/LoggedCounts.h"

#include <regex>
#include <sstream>

namespace Game::Leaderboard {

std::map<std::string, int> LoggedCounts(const std::string& rOutput) {
    static const std::regex Count(R"((\d+) ([a-z' ]+ \(\d{3}(, \d{3})?\)))");
    std::map<std::string, int> counts;
    std::istringstream lines(rOutput);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("In the last ") == std::string::npos)
            continue;
        for (auto match = std::sregex_iterator(line.begin(), line.end(), Count); match != std::sregex_iterator();
             ++match)
            counts[(*match)[2]] += std::stoi((*match)[1]);
    }
    return counts;
}

} // namespace Game::Leaderboard
