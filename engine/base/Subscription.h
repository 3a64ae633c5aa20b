#pragma once

#include "engine/base/Event.h"

namespace Orvane {

/// A listener that stays on its event for as long as this lives. The event may go first.
class Subscription {
public:
    Subscription() = default;

    /// rOwner is the object that the event is a member of.
    template <class TOwner, class... TArgs>
    Subscription(const std::shared_ptr<TOwner>& rOwner, Event<TArgs...>& rEvent,
                 typename Event<TArgs...>::Listener rListener)
        : mRemove([owner = std::weak_ptr(rOwner), &rEvent, id = rEvent.AddListener(std::move(rListener))] {
              if (const auto alive = owner.lock())
                  rEvent.RemoveListener(id);
          }) {}

    Subscription(Subscription&& rOther) noexcept : mRemove(std::exchange(rOther.mRemove, nullptr)) {}

    Subscription& operator=(Subscription rOther) noexcept {
        std::swap(mRemove, rOther.mRemove);
        return *this;
    }

    ~Subscription() {
        if (mRemove)
            mRemove();
    }

private:
    std::function<void()> mRemove;
};

} // namespace Orvane
