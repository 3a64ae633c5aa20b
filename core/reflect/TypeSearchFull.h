#pragma once

#include "core/reflect/ICustomAttributeProviderExpand.h"
#include "core/reflect/TypeSearchBase.h"
#include "core/reflect/TypeSearchCore.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Core {

/// Leaves the marked class, but not the classes derived from it, out of the default searches.
struct TSIgnoreAttribute {
    static void Describe(TypeBuilder<TSIgnoreAttribute>& rType) { rType.Mark(NotInherited{}); }
};

/// An exclusion marker that also leaves out every derived class.
struct TSIgnoreInheritedAttribute {};

/// Lists the registered types that are a T and do not carry TIgnore, in the order of registration. A search is
/// declared by deriving a class from this one and registering it with TypeSearchBase as its base.
template <class T, class TIgnore>
struct TypeSearchFull : TypeSearchBase {
    static std::vector<const Type*> Types() { return TypeSearchCore::Instance().GetSubClasses(TypeOf<T>()); }
    static std::vector<std::string> TypeFullNames() { return NamesBy(&Type::FullName); }
    static std::vector<std::string> TypeNames() { return NamesBy(&Type::Name); }

    template <std::derived_from<TypeSearchBase> TSearch>
    static void Describe(TypeBuilder<TSearch>& rType) {
        rType.Static(MemberKind::Field, "_Type", &AddressOf<T>, NonPublic{})
            .Static(MemberKind::Field, "_IgnoreAttributeType", &AddressOf<TIgnore>, NonPublic{})
            .Static(MemberKind::Property, "Types", &Types)
            .Static(MemberKind::Property, "TypeFullNames", &TypeFullNames)
            .Static(MemberKind::Property, "TypeNames", &TypeNames);
    }

private:
    template <class TOf>
    static const Type* AddressOf() {
        return &TypeOf<TOf>();
    }

    template <class TName>
    static std::vector<std::string> NamesBy(TName rName) {
        std::vector<std::string> names;
        for (const Type* type : Types())
            names.emplace_back(std::invoke(rName, *type));
        return names;
    }
};

template <class T>
using TypeSearchDefault = TypeSearchFull<T, TSIgnoreAttribute>;

} // namespace Orvane::Core
