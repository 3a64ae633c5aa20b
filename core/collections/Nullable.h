#pragma once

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

} // namespace Orvane::Core
