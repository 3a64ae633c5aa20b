/*
 * Drives the trouble counter with hand-made times, so no test waits for a real minute. Calls to
 * Count and LogIfDue share one running tally, and the captured log shows when it was written out
 * and emptied.
 */
#include "tools/leaderboard/Troubles.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game::Leaderboard {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Orvane::Testing::LogCapture;
using Kind = Troubles::Kind;

TEST(Troubles, LogsTheFirstAtOnceAndThenTheCountsAtMostOnceAMinute) {
    const Troubles::Clock::time_point start;
    Troubles troubles(1min, start);
    troubles.Count(Kind::TooMany, "", start + 1s);
    for (int count = 0; count < 290; ++count) {
        troubles.Count(Kind::TooMany, "", start + 2s);
        troubles.Count(Kind::BoardsFailed, fmt::format("Redis is out of reach {0}", count), start + 3s);
        troubles.LogIfDue(start + 50s);
    }
    troubles.Count(Kind::PushedOut, "", start + 60s);
    troubles.Count(Kind::LateRequest, "", start + 60s);
    EXPECT_THAT(LogCapture::Current().Lines(), ElementsAre(HasSubstr("In the last 1 s: 1 past the rate (429).")));

    // The first line went out at 1 s, so at 60 s only 59 s have passed and the next is due at 61
    // s. The call at 62 s adds nothing.
    troubles.LogIfDue(start + 61s);
    troubles.LogIfDue(start + 62s);
    EXPECT_THAT(LogCapture::Current().Lines(),
                ElementsAre(_, HasSubstr("In the last 60 s: 1 pushed out at a connection cap (503), 1 past the request "
                                         "deadline (408), 290 past the rate (429), 290 failed by the boards (503): "
                                         "Redis is out of reach 289.")));
    EXPECT_THAT(LogCapture::Current().TakeErrors(), ElementsAre(HasSubstr("290 failed by the boards")));

    // With nothing counted, this call writes no line and leaves the period running: the next one
    // spans 600 - 61 = 539 s.
    troubles.LogIfDue(start + 10min);
    troubles.Count(Kind::LargeHead, "", start + 10min);
    EXPECT_THAT(LogCapture::Current().Lines(),
                ElementsAre(_, _, HasSubstr("In the last 539 s: 1 with too large a head (431).")));
}

} // namespace
} // namespace Game::Leaderboard
