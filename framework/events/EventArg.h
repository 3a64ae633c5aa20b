#pragma once

#include "core/collections/ArrayExpand.h"
#include "engine/base/Maths.h"
#include "engine/reflect/Value.h"

namespace Orvane::Framework {

/// The arguments of one event, in the sender's order and each with its exact type. A literal text travels as a
/// std::string; a callback must be sent as the std::function that it is read as.
struct EventArg {
    template <class... TArgs>
    static EventArg Of(TArgs... rArgs) {
        return {{Value(std::move(rArgs))...}};
    }

    /// T's default when there is no such argument. Nothing is converted: another type throws TypeError, and an empty
    /// argument throws NullError where T is a number, a flag or a vector.
    template <class T>
    T Get(int nIndex) const {
        if (!Core::ArrayExpand::IsValid(Args, nIndex))
            return T{};
        constexpr bool IsSimple = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Vec3>;
        if (IsSimple && Args[nIndex].IsNone())
            throw NullError("Argument {0} of the event is empty.", nIndex);
        return Args[nIndex].As<T>();
    }

    std::vector<Value> Args;
};

} // namespace Orvane::Framework
