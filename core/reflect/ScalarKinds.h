#pragma once

#include "engine/reflect/Value.h"

#include <cstdint>

namespace Orvane::Core {

/// If the type is one of TKinds, calls `rVisit` with a default value of that kind and gives true.
template <class... TKinds, class TVisitor>
bool VisitKind(const Type& rType, TVisitor rVisit) {
    return ((&rType == &TypeOf<TKinds>() && (rVisit(TKinds{}), true)) || ...);
}

/// VisitKind over the integers and reals that have a text form.
template <class TVisitor>
bool VisitNumberKind(const Type& rType, TVisitor rVisit) {
    return VisitKind<int, double, float, std::int64_t, std::uint64_t, std::uint32_t, std::int16_t, std::uint16_t,
                     std::uint8_t>(rType, rVisit);
}

} // namespace Orvane::Core
