#pragma once

#include "engine/reflect/Object.h"

namespace Orvane::Detail {

/// Base of the coroutine promises. A promise is handed its coroutine's arguments, the first of which is the object
/// of a member function; holding that object is what keeps `this` valid after every wait.
class OwnerHold {
public:
    OwnerHold() = default;

    template <class TFirst, class... TRest>
    explicit OwnerHold([[maybe_unused]] TFirst& rFirst, TRest&...) {
        if constexpr (ObjectType<TFirst>)
            mOwner = rFirst.weak_from_this().lock();
    }

private:
    Ptr<const Object> mOwner;
};

} // namespace Orvane::Detail
