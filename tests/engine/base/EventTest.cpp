/*
 * Checks that an event copes with listeners that change it, or even destroy it, while it is
 * calling them.
 */
#include "engine/base/Event.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

TEST(Event, ListenersChangedDuringACallTakeEffectSafely) {
    Event<int> event;
    std::vector<std::string> calls;
    ListenerId second = 0;
    const ListenerId first = event.AddListener([&](int) {
        calls.emplace_back("first");
        // The second listener has not been reached yet and must not be called any more, while the
        // one added next waits for the following Invoke.
        event.RemoveListener(second);
        event.AddListener([&](int) { calls.emplace_back("added"); });
    });
    second = event.AddListener([&](int) { calls.emplace_back("second"); });

    event.Invoke(1);
    event.RemoveListener(first);
    event.Invoke(2);

    EXPECT_THAT(calls, testing::ElementsAre("first", "added"));
}

TEST(Event, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    // This frees the event in the middle of its own Invoke. The listener after it is still called,
    // so Invoke must not depend on the event's own members from then on.
    event->AddListener([&] { event.reset(); });
    event->AddListener([&] { ++calls; });
    event->Invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Orvane
