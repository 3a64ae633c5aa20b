#pragma once

#include "core/reflect/ReflectionAssist.h"

namespace Orvane::Framework {

/// A named group of types that names can be resolved in. This base holds none.
class TypeResolveAssembly {
public:
    using Arguments = Core::ReflectionAssist::Arguments;

    explicit TypeResolveAssembly(std::string rAssemblyName) : AssemblyName(std::move(rAssemblyName)) {}
    virtual ~TypeResolveAssembly() = default;

    virtual void Load() {}
    virtual std::span<const Type* const> GetAllTypes() const { return {}; }
    virtual Value Instantiate(std::string_view /*rTypeName*/, const Arguments& /*rArgs*/) const { return {}; }

    /// An object that is no T throws TypeError.
    template <class T>
    Ptr<T> Instantiate(std::string_view rTypeName, const Arguments& rArgs) const {
        return Instantiate(rTypeName, rArgs).template As<Ptr<T>>();
    }

    const std::string AssemblyName;
};

/// The types registered in the TypeModule of its name, as of Load.
class TypeResolveAssembly_Drovel : public TypeResolveAssembly {
public:
    using TypeResolveAssembly::Instantiate;
    using TypeResolveAssembly::TypeResolveAssembly;

    void Load() override;
    std::span<const Type* const> GetAllTypes() const override { return mAssembly; }
    Value Instantiate(std::string_view rTypeName, const Arguments& rArgs) const override;

private:
    std::vector<const Type*> mAssembly;
};

} // namespace Orvane::Framework
