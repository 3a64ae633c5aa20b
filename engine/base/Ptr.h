#pragma once

#include <memory>
#include <typeinfo>

namespace Orvane {

/// Shared ownership: controllers, view models, requests and assets.
template <class T>
using Ptr = std::shared_ptr<T>;

/// Raises the NullError for a missing object of that type.
[[noreturn]] void ThrowMissing(const std::type_info& rType);

/// The object behind a pointer that may be empty; an empty one throws NullError.
template <class TPointer>
auto& Deref(TPointer&& rPointer) {
    if (!rPointer)
        ThrowMissing(typeid(decltype(*rPointer)));
    return *rPointer;
}

} // namespace Orvane
