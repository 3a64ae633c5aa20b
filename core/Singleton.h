#pragma once

#include "core/TSingleton.h"

namespace Orvane::Core {

/// Holds one process-wide object of a class that knows nothing of it.
template <class T>
class Singleton : private TSingleton<Singleton<T>> {
public:
    static T& GetInstance() { return Singleton::Instance().mObject; }

private:
    friend TSingleton<Singleton>;
    Singleton() = default;

    T mObject{};
};

} // namespace Orvane::Core
