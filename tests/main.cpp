#include "engine/base/Random.h"
#include "engine/base/Runtime.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

/// Gives each test a runtime of its own, with repeatable chance, and watches its log.
class FreshRuntime : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        mLog.emplace();
        Orvane::Random::Seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Orvane::Runtime::Shutdown();
        mLog.reset();
    }

    std::optional<Orvane::Testing::LogCapture> mLog;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntime);
    return RUN_ALL_TESTS();
}
