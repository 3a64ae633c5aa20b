/*
 * Pins down how the event bus binds, orders, drops and calls handlers, and how arguments are read
 * back. The handlers in most tests append a letter to mHeard, and Send clears it, distributes one
 * event and returns it, so the order of calls can be read as a word. The bus is a singleton, which
 * is why the fixture initialises it anew for its tests.
 */
#include "framework/events/EventManager.h"

#include <gtest/gtest.h>

namespace Orvane::Framework {
namespace {

constexpr int Code = 20000;

struct Listener : Object {
    Listener(std::string& rHeard, char nMark) : Heard(rHeard), Mark(nMark) {}
    void Once(const EventArg&) { Heard += Mark; }
    void Twice(const EventArg&) { Heard += {Mark, Mark}; }

    // A reference, so several listeners write into one string, which has to outlive them.
    std::string& Heard;
    char Mark;
};

class EventBus : public testing::Test {
protected:
    EventBus() { mBus.Initialize(); }

    /// A handler that leaves its mark, and then does whatever else is asked.
    EventCallback Marking(
        char nMark, std::function<void()> rThen = [] {}) {
        return [=, this](const EventArg&) {
            // The mark comes before rThen, so a handler that throws is still seen to have run.
            mHeard += nMark;
            rThen();
        };
    }

    std::string Send(int nCode = Code) {
        mHeard.clear();
        mBus.Distribute(nCode);
        return mHeard;
    }

    EventManager& mBus = EventManager::Instance();
    std::string mHeard;
};

// A plain TEST, because the fixture's constructor would call Initialize.
TEST(EventManager, IsUnusableBeforeItIsInitialized) {
    EXPECT_THROW(EventManager::Instance().Distribute(Code), NullError);
    EXPECT_THROW(EventManager::Instance().Binding(Code, {}), NullError);
}

TEST_F(EventBus, CallsEachMethodOfEachObjectOnceInBindingOrder) {
    const auto first = std::make_shared<Listener>(mHeard, 'a');
    auto second = std::make_shared<Listener>(mHeard, 'b');
    mBus.Binding(Code, {});
    mBus.Binding(Code, {second.get(), &Listener::Once});
    mBus.Binding(Code, {first.get(), &Listener::Once});
    mBus.Binding(Code, {second.get(), &Listener::Once});
    mBus.Binding(Code, {first.get(), &Listener::Twice});
    // The empty callback and the second binding of the same object and method are ignored. That
    // leaves "b", then "a" from Once and "aa" from Twice.
    EXPECT_EQ(Send(), "baaa");
    EXPECT_EQ(Send(Code + 1), "");

    mBus.Unbinding(Code, {first.get(), &Listener::Twice});
    EXPECT_EQ(Send(), "ba");
    // Bindings do not keep their object alive: once its last owner lets go, it is no longer
    // called, even without Unbinding.
    second = nullptr;
    EXPECT_EQ(Send(), "a");
    mBus.Initialize();
    EXPECT_EQ(Send(), "");
}

TEST_F(EventBus, ADispatchWalksTheLiveList) {
    const EventCallback late = Marking('z');
    EventCallback leaving;
    leaving = Marking('b', [&] { mBus.Unbinding(Code, std::exchange(leaving, {})); });
    mBus.Binding(Code, Marking('a', [&] { mBus.Binding(Code, late); }));
    mBus.Binding(Code, leaving);
    mBus.Binding(Code, Marking('c'));
    // While the list is a, b, c, the first handler appends z. Then b removes itself, c moves into
    // its place and is passed over, and the walk goes on to z. In the next round b is gone and
    // binding z again changes nothing, which gives "acz".
    EXPECT_EQ(Send(), "abz");
    EXPECT_EQ(Send(), "acz");
}

TEST_F(EventBus, AFailureEndsTheDispatchAndReachesTheSender) {
    mBus.Binding(Code, Marking('a', [] { throw IoError("broken"); }));
    mBus.Binding(Code, Marking('b'));
    EXPECT_THROW(Send(), IoError);
    EXPECT_EQ(mHeard, "a");
}

TEST_F(EventBus, ArgumentsAreReadByPositionAndExactType) {
    EventArg received;
    mBus.Binding(Code, [&](const EventArg& rArg) { received = rArg; });
    mBus.Distribute(Code, 7, "cat", nullptr, Vec3(1), std::function<int()>([] { return 3; }));
    EXPECT_EQ(received.Get<int>(0), 7);
    EXPECT_EQ(received.Get<std::string>(1), "cat");
    // A null argument reads as an empty string, but asking for it as an int throws.
    EXPECT_EQ(received.Get<std::string>(2), "");
    EXPECT_EQ(received.Get<Vec3>(3), Vec3(1));
    EXPECT_EQ(received.Get<std::function<int()>>(4)(), 3);
    // Five arguments have positions 0 to 4. Position 5 and -1 give a default value instead of an
    // error, whereas a wrong type throws, even int read as double.
    EXPECT_EQ(received.Get<Vec3>(5), Vec3(0));
    EXPECT_EQ(received.Get<int>(-1), 0);
    EXPECT_THROW(received.Get<double>(0), TypeError);
    EXPECT_THROW(received.Get<int>(2), NullError);
}

} // namespace
} // namespace Orvane::Framework
