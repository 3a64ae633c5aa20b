#include "engine/base/Log.h"

#include <gmock/gmock.h>

#include <thread>

namespace Orvane {
namespace {

/// Each thread watches its own lines, as a reader does that refuses what its parser complained of, while the others
/// log theirs; sinks come and go on all of them at once.
TEST(Log, GivesASinkForOneThreadOnlyTheLinesOfThatThread) {
    constexpr int Threads = 4;
    constexpr int Lines = 2000;
    std::vector<int> heard(Threads);
    std::vector<std::jthread> threads;
    for (int index = 0; index < Threads; ++index)
        threads.emplace_back([&heard, index] {
            for (int line = 0; line < Lines; ++line) {
                const Log::Sink own([&](Log::Level, std::string_view) { ++heard[index]; },
                                    Log::Sink::Reach::ThisThread);
                Log::Info("line {0} of thread {1}", line, index);
            }
        });
    threads.clear();
    EXPECT_THAT(heard, testing::Each(Lines));
}

} // namespace
} // namespace Orvane
