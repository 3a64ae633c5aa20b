/*
 * Gives the lists of a search class that is known just by its Type. The three functions differ in
 * property name and element type and share ReadList, which finds a public static property by
 * reflection and evaluates it.
 */
#include "core/reflect/TypeSearchBase.h"

#include "core/reflect/TypeExpand.h"
#include "engine/base/Log.h"

namespace Orvane::Core {
namespace {

template <class T>
std::optional<std::vector<T>> ReadList(const Type& rSearchClass, std::string_view rName) {
    // The lookup starts at the class directly below TypeSearchBase, so a class derived from a
    // search still gives that search's list.
    const Type& declaration = Deref(TypeExpand::SearchBaseTo<TypeSearchBase>(rSearchClass));
    const Member* property = declaration.FindMember(MemberKind::Property, rName);
    if (property && property->IsStatic && property->IsPublic())
        return property->Get({}).As<std::vector<T>>();
    Log::Error("Can`t find {0} static field in {1}", rName, rSearchClass.FullName);
    return std::nullopt;
}

} // namespace

std::optional<std::vector<const Type*>> TypeSearchBase::GetTypes(const Type& rSearchClass) {
    return ReadList<const Type*>(rSearchClass, "Types");
}

std::optional<std::vector<std::string>> TypeSearchBase::GetTypeNames(const Type& rSearchClass) {
    return ReadList<std::string>(rSearchClass, "TypeNames");
}

std::optional<std::vector<std::string>> TypeSearchBase::GetTypeFullNames(const Type& rSearchClass) {
    return ReadList<std::string>(rSearchClass, "TypeFullNames");
}

} // namespace Orvane::Core
