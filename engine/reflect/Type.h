#pragma once

#include "engine/reflect/Member.h"

#include <cstdint>
#include <list>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Orvane {

enum class TypeKind {
    Class, ///< an Object, a plain record, or a value without members such as Vec2
    Bool,
    Integer,
    Real,
    Text,
    Enum,
    List,
    Map,
    Pointer, ///< Ptr<Element>
    Handle,  ///< Handle<Element>
};

struct Constructor {
    std::vector<const Type*> Parameters;
    std::function<Value(std::span<const Value>)> Make;
    bool IsPublic = true;
};

struct Enumerator {
    std::string Name;
    std::int64_t Number;
};

/// What is known of one C++ type; there is one per type, so compare addresses. TypeOf fills in what the compiler can
/// tell and registration the rest; everyone else sees it as const.
class Type {
public:
    using Entries = std::vector<std::pair<Value, Value>>;

    /// "Namespace.Name" once registered; until then the name in the source.
    std::string FullName;
    /// Empty unless registered.
    std::string Module;
    TypeKind Kind = TypeKind::Class;
    const Type* Base = nullptr;
    /// A list's elements, a map's values, or what a pointer or handle refers to.
    const Type* Element = nullptr;
    const Type* Key = nullptr;
    Orvane::Markers Markers;
    /// In the order of registration, without the inherited ones.
    std::list<Member> OwnMembers;
    std::vector<Constructor> Constructors;
    std::vector<Enumerator> Enumerators;

    /// Set for types that are held by value, pointers and handles included: zero, empty or none.
    Value (*Default)() = nullptr;
    /// Set for integers and enumerations. A number out of range wraps.
    Value (*FromInteger)(std::int64_t) = nullptr;
    std::int64_t (*ToInteger)(const Value&) = nullptr;
    /// Set for lists.
    std::vector<Value> (*ElementsOf)(const Value&) = nullptr;
    Value (*MakeList)(const std::vector<Value>&) = nullptr;
    /// Set for maps. A repeated key throws ArgumentError.
    Entries (*EntriesOf)(const Value&) = nullptr;
    Value (*MakeMap)(const Entries&) = nullptr;
    /// Set for types with a base.
    void* (*ToBase)(void*) = nullptr;
    /// Set for types that are held by value.
    void* (*AddressIn)(std::any&) = nullptr;

    static Type& Of(const std::type_info& rInfo);

    /// The full name without its namespace.
    std::string_view Name() const;
    /// Whether it is that type or derives from it.
    bool IsA(const Type& rOther) const;

    /// Its own members of that kind, then its base's, and so on.
    std::vector<const Member*> Members(MemberKind nKind) const;
    /// The first of Members with that name, or null.
    const Member* FindMember(MemberKind nKind, std::string_view rName) const;
    /// The field of that name, or else the property, or null.
    const Member* FindData(std::string_view rName) const;
    /// The fields and properties that make up an instance's stored state, the base's first.
    std::vector<const Member*> StoredMembers() const;

    const Constructor* FindConstructor(std::span<const Type* const> rParameters = {}) const;
    /// A new instance by the constructor without parameters; throws InvalidOperationError when there is none.
    Value Construct() const;
};

} // namespace Orvane
