/*
 * Fills the singleton's lists once, while it is constructed. It first gathers the declared
 * searches from the registry, then tests each registered type against each search and appends the
 * matches to the list kept under the wanted type.
 */
#include "core/reflect/TypeSearchCore.h"

#include "core/reflect/ICustomAttributeProviderExpand.h"
#include "core/reflect/TypeExpand.h"
#include "core/reflect/TypeSearchBase.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Core {
namespace {

struct Search {
    const Type* Wanted;
    const Type* IgnoreMarker;
};

std::vector<Search> DeclaredSearches() {
    std::vector<Search> searches;
    for (const Type* type : TypeRegistry::All()) {
        const Type* declaration = TypeExpand::SearchBaseTo<TypeSearchBase>(*type);
        if (!declaration)
            continue;
        const auto field = [&](std::string_view rName) {
            return TypeSearchCore::GetNoPublicField<const Type*>(*declaration, rName, nullptr);
        };
        // A declaration that lacks either field yields null for it and adds no search.
        if (const Search search{field("_Type"), field("_IgnoreAttributeType")}; search.Wanted && search.IgnoreMarker)
            searches.push_back(search);
    }
    return searches;
}

} // namespace

TypeSearchCore::TypeSearchCore() {
    const std::vector<Search> searches = DeclaredSearches();
    // The registry is the outer loop, so the types enter each list in the order of registration.
    for (const Type* type : TypeRegistry::All())
        for (const auto& [wanted, ignoreMarker] : searches)
            if (type->IsA(*wanted) && !ICustomAttributeProviderExpand::IsApplyAttr(*type, *ignoreMarker, true))
                ReceiveTypeList(*wanted).push_back(type);
}

std::vector<const Type*>& TypeSearchCore::ReceiveTypeList(const Type& rSearchType) {
    // The entry must exist before Find is dereferenced; the caller then appends to the stored list
    // itself.
    if (!mSearchTypes.ContainsKey(&rSearchType))
        mSearchTypes.Add(&rSearchType, {});
    return *mSearchTypes.Find(&rSearchType);
}

} // namespace Orvane::Core
