#include "engine/EngineTypes.h"
#include "engine/base/Random.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Paths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

/// Gives each test a runtime and a data folder of its own, with repeatable chance, and watches its log.
class FreshRuntime : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        mLog.emplace();
        Orvane::Random::Seed(1);
        Orvane::Paths::SetDataFolder(mDataFolder.emplace().Path());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Orvane::Runtime::Shutdown();
        mDataFolder.reset();
        mLog.reset();
    }

    std::optional<Orvane::Testing::LogCapture> mLog;
    std::optional<Orvane::Testing::TempFolder> mDataFolder;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Orvane::RegisterEngineTypes();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntime);
    return RUN_ALL_TESTS();
}
