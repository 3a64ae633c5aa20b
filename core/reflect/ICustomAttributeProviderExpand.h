#pragma once

#include "engine/reflect/Value.h"

namespace Orvane::Core {

/// Put on a marker's own type, it keeps the marker from passing to derived classes and overriding members.
struct NotInherited {};

/// Marker queries on a provider, which is a Type or a Member. With `bInherit`, its bases are asked too.
namespace ICustomAttributeProviderExpand {

/// The provider's own markers of that type first, then the inherited ones.
std::vector<const std::any*> FindMarkers(const Type& rProvider, const Type& rMarkerType, bool bInherit);
std::vector<const std::any*> FindMarkers(const Member& rProvider, const Type& rMarkerType, bool bInherit);

template <class TProvider>
bool IsApplyAttr(const TProvider& rProvider, const Type& rMarkerType, bool bInherit) {
    return !FindMarkers(rProvider, rMarkerType, bInherit).empty();
}

template <class T, class TProvider>
bool IsApplyAttr(const TProvider& rProvider, bool bInherit) {
    return IsApplyAttr(rProvider, TypeOf<T>(), bInherit);
}

template <class T, class TProvider>
std::vector<const T*> GetCustomAttributes(const TProvider& rProvider, bool bInherit) {
    std::vector<const T*> markers;
    for (const std::any* marker : FindMarkers(rProvider, TypeOf<T>(), bInherit))
        markers.push_back(std::any_cast<T>(marker));
    return markers;
}

/// The first, or null.
template <class T, class TProvider>
const T* GetCustomAttribute(const TProvider& rProvider, bool bInherit) {
    const std::vector<const T*> markers = GetCustomAttributes<T>(rProvider, bInherit);
    return markers.empty() ? nullptr : markers.front();
}

} // namespace ICustomAttributeProviderExpand
} // namespace Orvane::Core
