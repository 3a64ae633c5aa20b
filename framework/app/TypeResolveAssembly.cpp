/*
 * Keeps the list of a module's types as Load found it, and constructs by name through the
 * registry; while that list is empty, Instantiate gives an empty Value.
 */
#include "framework/app/TypeResolveAssembly.h"

#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Framework {

void TypeResolveAssembly_Drovel::Load() {
    mAssembly = TypeRegistry::InModule(AssemblyName);
}

Value TypeResolveAssembly_Drovel::Instantiate(std::string_view rTypeName, const Arguments& rArgs) const {
    if (mAssembly.empty())
        return {};
    return Core::ReflectionAssist::Construct(Deref(TypeRegistry::Find(rTypeName, AssemblyName)), rArgs);
}

} // namespace Orvane::Framework
