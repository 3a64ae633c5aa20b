#pragma once

#include "engine/base/Runtime.h"

#include <atomic>
#include <mutex>
#include <type_traits>

namespace Orvane::Core {

/// Base of a process-wide service. The one object is made on first use and lives until the runtime shuts down.
///
///     class Player : public TSingleton<Player> {
///         friend TSingleton;
///         Player() = default;
///     };
template <class T>
class TSingleton {
public:
    static T& Instance() {
        static_assert(!std::is_default_constructible_v<T>, "class must contain a private constructor");
        if (T* made = mInstance)
            return *made;
        const std::scoped_lock lock(SyncRoot);
        if (!mInstance) {
            mInstance = new T();
            Runtime::AtShutdown([] { delete mInstance.exchange(nullptr); });
        }
        return *mInstance;
    }

    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

protected:
    TSingleton() = default;
    ~TSingleton() = default;

private:
    inline static std::mutex SyncRoot;
    inline static std::atomic<T*> mInstance = nullptr;
};

} // namespace Orvane::Core
