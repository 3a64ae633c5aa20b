#pragma once

#include "engine/base/Event.h"

namespace Orvane::Core {

/// Something whose owner announces, when it suits, that it has changed.
class IObservableEvent {
public:
    virtual ~IObservableEvent() = default;

    /// Calls the listeners of ChangedHandler, in the order they were added.
    void Refresh() const { ChangedHandler.Invoke(); }

    Event<> ChangedHandler;
};

} // namespace Orvane::Core
