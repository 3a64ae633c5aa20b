#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane {

/// Names one listener of one event; 0 names none.
using ListenerId = std::uint64_t;

/// Listeners, called in the order they were added. A listener may add or remove listeners, or destroy the event:
/// one added during a call waits for the next, one removed during a call is not called any more.
template <class... TArgs>
class Event {
public:
    using Listener = std::function<void(const TArgs&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId AddListener(Listener rListener) {
        mEntries.push_back(std::make_shared<Entry>(Entry{++mLastId, std::move(rListener)}));
        return mLastId;
    }

    void RemoveListener(ListenerId nId) {
        const auto found = std::ranges::find(mEntries, nId, &Entry::Id);
        if (found == mEntries.end())
            return;
        // Freed only once the list is whole again: what a listener holds may reach back into this event.
        const std::shared_ptr<Entry> removed = *found;
        removed->Id = 0;
        mEntries.erase(found);
    }

    void RemoveAllListeners() {
        for (const auto& entry : std::exchange(mEntries, {}))
            entry->Id = 0;
    }

    size_t ListenerCount() const { return mEntries.size(); }

    void Invoke(const TArgs&... rArgs) const {
        const auto entries = mEntries;
        for (const auto& entry : entries)
            if (entry->Id != 0)
                entry->Call(rArgs...);
    }

private:
    struct Entry {
        ListenerId Id;
        Listener Call;
    };

    std::vector<std::shared_ptr<Entry>> mEntries;
    ListenerId mLastId = 0;
};

} // namespace Orvane
