#pragma once

#include "engine/base/Errors.h"

#include <type_traits>

namespace Orvane::Core {

/// True for an empty pointer of any kind; a number or a text is never null.
template <class T>
bool IsNull(const T& rValue) {
    if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>)
        return !rValue;
    else
        return false;
}

[[noreturn]] inline void ThrowNullKey() {
    throw ArgumentError("The key is null.");
}

template <class TKey>
const TKey& NotNull(const TKey& rKey) {
    if (IsNull(rKey))
        ThrowNullKey();
    return rKey;
}

} // namespace Orvane::Core
