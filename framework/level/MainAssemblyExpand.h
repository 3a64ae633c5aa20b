#pragma once

#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Framework::MainAssemblyExpand {

/// The type of that full name in any module, whether or not the TypeResolveManager was given it; or null.
inline const Type* GetType(std::string_view rClassName) {
    return TypeRegistry::Find(rClassName);
}

} // namespace Orvane::Framework::MainAssemblyExpand
