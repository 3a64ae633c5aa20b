#pragma once

#include "core/TSingleton.h"
#include "core/collections/Dict.h"
#include "engine/reflect/Value.h"

namespace Orvane::Core {

/// The results of every declared type search. They are gathered on first use; types registered later are not seen.
class TypeSearchCore : public TSingleton<TypeSearchCore> {
public:
    /// Empty for a type that no search declares.
    std::vector<const Type*> GetSubClasses(const Type& rSearchType) const { return mSearchTypes[&rSearchType]; }
    /// The stored list, which is made when there is none.
    std::vector<const Type*>& ReceiveTypeList(const Type& rSearchType);

    /// The value of the type's NonPublic static field of that name, or the default when there is none.
    template <class T>
    static T GetNoPublicField(const Type& rType, std::string_view rName, T rDefault) {
        const Member* field = rType.FindMember(MemberKind::Field, rName);
        return field && field->IsStatic && !field->IsPublic() ? field->Get({}).As<T>() : rDefault;
    }

private:
    friend TSingleton;
    TypeSearchCore();

    Dict<const Type*, std::vector<const Type*>> mSearchTypes;
};

} // namespace Orvane::Core
