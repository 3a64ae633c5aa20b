/*
 * Gathers the markers of one type by walking from a provider up through its bases. Both
 * FindMarkers overloads share Collect, where the matching Parent picks the next step.
 */
#include "core/reflect/ICustomAttributeProviderExpand.h"

namespace Orvane::Core::ICustomAttributeProviderExpand {
namespace {

const Type* Parent(const Type& rType) {
    return rType.Base;
}

const Member* Parent(const Member& rMember) {
    // The step goes to the member of the same kind and name in the base type; where none is found,
    // the walk ends.
    const Type* base = rMember.DeclaringType->Base;
    return base ? base->FindMember(rMember.Kind, rMember.Name) : nullptr;
}

template <class TProvider>
std::vector<const std::any*> Collect(const TProvider& rProvider, const Type& rMarkerType, bool bInherit) {
    // NotInherited is looked for on the marker's own type, and limits the walk to the provider
    // itself even when bInherit is set.
    const bool inherits = bInherit && !rMarkerType.Markers.Has<NotInherited>();
    std::vector<const std::any*> found;
    for (const TProvider* provider = &rProvider; provider; provider = inherits ? Parent(*provider) : nullptr)
        for (const std::any& marker : provider->Markers.All())
            if (&Type::Of(marker.type()) == &rMarkerType)
                found.push_back(&marker);
    return found;
}

} // namespace

std::vector<const std::any*> FindMarkers(const Type& rProvider, const Type& rMarkerType, bool bInherit) {
    return Collect(rProvider, rMarkerType, bInherit);
}

std::vector<const std::any*> FindMarkers(const Member& rProvider, const Type& rMarkerType, bool bInherit) {
    return Collect(rProvider, rMarkerType, bInherit);
}

} // namespace Orvane::Core::ICustomAttributeProviderExpand
