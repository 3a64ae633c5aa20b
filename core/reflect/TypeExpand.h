#pragma once

#include "engine/reflect/Value.h"

namespace Orvane::Core::TypeExpand {

/// The type itself or the one of its bases that derives directly from `rBaseType`; null when there is none.
inline const Type* SearchBaseTo(const Type& rType, const Type& rBaseType) {
    const Type* type = &rType;
    while (type && type->Base != &rBaseType)
        type = type->Base;
    return type;
}

template <class TBase>
const Type* SearchBaseTo(const Type& rType) {
    return SearchBaseTo(rType, TypeOf<TBase>());
}

} // namespace Orvane::Core::TypeExpand
