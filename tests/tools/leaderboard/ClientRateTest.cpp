#include "tools/leaderboard/ClientRate.h"

#include <gmock/gmock.h>

namespace Game::Leaderboard {
namespace {

using namespace std::chrono_literals;

TEST(ClientRate, AllowsABurstOfOneSecondsRequestsThenRefillsForEachAddressApart) {
    ClientRate rate(4);
    const ClientRate::Clock::time_point start;
    const auto admitted = [&](const std::string& rAddress, std::chrono::milliseconds nAfter, int nRequests) {
        int count = 0;
        for (int request = 0; request < nRequests; ++request)
            count += rate.Admit(rAddress, start + nAfter) ? 1 : 0;
        return count;
    };

    EXPECT_EQ(admitted("10.0.0.1", 0ms, 6), 4);
    EXPECT_EQ(admitted("10.0.0.2", 0ms, 6), 4);
    EXPECT_EQ(admitted("10.0.0.1", 200ms, 2), 0);
    EXPECT_EQ(admitted("10.0.0.1", 250ms, 2), 1);
    EXPECT_EQ(admitted("10.0.0.1", 10s, 9), 4);
}

} // namespace
} // namespace Game::Leaderboard
