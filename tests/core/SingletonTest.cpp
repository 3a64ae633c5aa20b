/*
 * Checks that a singleton is made once even when first calls race, is tried again after its
 * constructor throws, and is forgotten at Runtime::Shutdown. Service counts its constructions in
 * Maker, itself a singleton, so the tests can see each attempt.
 */
#include "core/Singleton.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace Orvane::Core {
namespace {

struct Maker {
    std::atomic<int> Attempts = 0;
    bool Refuses = false;
};

class Service : public TSingleton<Service> {
    friend TSingleton;
    Service() {
        Maker& maker = Singleton<Maker>::GetInstance();
        ++maker.Attempts;
        if (maker.Refuses)
            throw Error("not yet");
        // Stretches the construction so that the first calls of both threads are likely to
        // overlap.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

TEST(TSingleton, RacingFirstCallsMakeOneObject) {
    const Maker& maker = Singleton<Maker>::GetInstance();
    auto other = std::async(std::launch::async, [] { return &Service::Instance(); });
    const Service* mine = &Service::Instance();
    EXPECT_EQ(other.get(), mine);
    EXPECT_EQ(maker.Attempts, 1);
}

TEST(TSingleton, AFailedConstructionIsTriedAgainAndAShutdownForgetsTheObject) {
    Singleton<Maker>::GetInstance().Refuses = true;
    EXPECT_THROW(Service::Instance(), Error);
    Singleton<Maker>::GetInstance().Refuses = false;
    Service::Instance();
    EXPECT_EQ(Singleton<Maker>::GetInstance().Attempts, 2);

    Runtime::Shutdown();
    Service::Instance();
    // Maker was forgotten as well, so its new count starts at 0 and sees one construction, not
    // three.
    EXPECT_EQ(Singleton<Maker>::GetInstance().Attempts, 1);
}

} // namespace
} // namespace Orvane::Core
