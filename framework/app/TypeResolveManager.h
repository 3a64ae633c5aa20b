#pragma once

#include "core/TSingleton.h"
#include "core/collections/Dict.h"
#include "framework/app/TypeResolveAssembly.h"

namespace Orvane::Framework {

/// Resolves the type names that content gives, within the assemblies (type modules) that the start-up has added.
class TypeResolveManager : public Core::TSingleton<TypeResolveManager> {
public:
    /// Forgets every assembly.
    void Initialize() { mAssemblies.Clear(); }
    /// Its types must be registered by now. The first entry of a name stays.
    void AddAssembly(const std::string& rAssemblyName);

    /// These give null, or none, when no added assembly holds the type.
    const Type* GetType(std::string_view rTypeName) const;
    Ptr<TypeResolveAssembly> GetAssembly(const Type& rType) const { return mAssemblies[rType.Module]; }
    Value Instantiate(std::string_view rTypeName, const TypeResolveAssembly::Arguments& rArgs = {}) const;

    /// An object that is no T throws TypeError.
    template <class T, class... TArgs>
    Ptr<T> Instantiate(std::string_view rTypeName, TArgs... rArgs) const {
        return Instantiate(rTypeName, {Value(std::move(rArgs))...}).template As<Ptr<T>>();
    }

    std::vector<const Type*> GetAllTypes() const;

private:
    friend TSingleton;
    TypeResolveManager() = default;

    Core::Dict<std::string, Ptr<TypeResolveAssembly>> mAssemblies;
};

} // namespace Orvane::Framework
