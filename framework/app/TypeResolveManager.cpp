/*
 * Searches the added assemblies for a type by its full name and has the assembly of that type's
 * module construct it.
 */
#include "framework/app/TypeResolveManager.h"

namespace Orvane::Framework {

void TypeResolveManager::AddAssembly(const std::string& rAssemblyName) {
    const auto assembly = std::make_shared<TypeResolveAssembly_Drovel>(rAssemblyName);
    assembly->Load();
    // A repeated name still costs a Load, but the new object is dropped and the earlier one keeps
    // its list of types.
    if (!mAssemblies.ContainsKey(rAssemblyName))
        mAssemblies.Add(rAssemblyName, assembly);
}

const Type* TypeResolveManager::GetType(std::string_view rTypeName) const {
    // A linear search through all types, where the first match wins.
    for (const auto& [name, assembly] : mAssemblies)
        for (const Type* type : assembly->GetAllTypes())
            if (type->FullName == rTypeName)
                return type;
    return nullptr;
}

Value TypeResolveManager::Instantiate(std::string_view rTypeName, const TypeResolveAssembly::Arguments& rArgs) const {
    const Type* type = GetType(rTypeName);
    // The assembly is looked up by the type's Module, so the names given to AddAssembly have to be
    // module names.
    return type ? GetAssembly(*type)->Instantiate(rTypeName, rArgs) : Value();
}

std::vector<const Type*> TypeResolveManager::GetAllTypes() const {
    std::vector<const Type*> types;
    for (const auto& [name, assembly] : mAssemblies)
        std::ranges::copy(assembly->GetAllTypes(), std::back_inserter(types));
    return types;
}

} // namespace Orvane::Framework
