#pragma once

#include "core/async/CoroutineManager.h"
#include "engine/task/Wait.h"

namespace Orvane::Core {

/// Base of a request that is over when its routine is, however that ends: `co_await request->Finished()`.
/// Make one with std::make_shared.
template <class T>
class CoroutineRequest : public Object {
public:
    Ptr<T> Start(Routine rIEnum) {
        Handler = CoroutineManager::Instance().StartHandler(std::move(rIEnum));
        return Share(static_cast<T*>(this));
    }

    void Stop() { CoroutineManager::Instance().Stop(Handler); }

    bool keepWaiting() const { return Handler && (Handler->IsRunning || !Handler->IsCompleted); }

    /// Asks keepWaiting once a frame.
    Task<> Finished() {
        return Wait::Until([self = Share(this)] { return !self->keepWaiting(); });
    }

    Handle<CoroutineHandler> Handler;
};

} // namespace Orvane::Core
