/*
 * Holds the one table of types and answers queries about them. Lookups walk from the type itself
 * up its Base links, so a derived member is found before an inherited one. StoredMembers lists
 * them the other way round.
 */
#include "engine/reflect/Type.h"

#include "engine/base/Errors.h"
#include "engine/base/SourceName.h"
#include "engine/reflect/Value.h"

#include <typeindex>
#include <unordered_map>

namespace Orvane {

Type& Type::Of(const std::type_info& rInfo) {
    // Rehashing leaves the map's elements in place, so the address of a Type can be kept and
    // compared.
    static std::unordered_map<std::type_index, Type> types;
    const auto [entry, isNew] = types.try_emplace(rInfo);
    if (isNew)
        entry->second.FullName = SourceName(rInfo);
    return entry->second;
}

std::string_view Type::Name() const {
    // Dots inside template arguments do not count: "Game.Box<Game.Item>" is searched back from the
    // '<' at 8, which finds the dot at 4 and gives "Box<Game.Item>".
    const size_t dot = FullName.rfind('.', FullName.find('<'));
    return std::string_view(FullName).substr(dot == std::string::npos ? 0 : dot + 1);
}

bool Type::IsA(const Type& rOther) const {
    return this == &rOther || (Base && Base->IsA(rOther));
}

std::vector<const Member*> Type::Members(MemberKind nKind) const {
    std::vector<const Member*> members;
    for (const Type* type = this; type; type = type->Base)
        for (const Member& member : type->OwnMembers)
            if (member.Kind == nKind)
                members.push_back(&member);
    return members;
}

const Member* Type::FindMember(MemberKind nKind, std::string_view rName) const {
    for (const Member& member : OwnMembers)
        if (member.Kind == nKind && member.Name == rName)
            return &member;
    return Base ? Base->FindMember(nKind, rName) : nullptr;
}

const Member* Type::FindData(std::string_view rName) const {
    // A field anywhere up the chain wins over a property, even one that the derived type declares
    // itself.
    const Member* field = FindMember(MemberKind::Field, rName);
    return field ? field : FindMember(MemberKind::Property, rName);
}

std::vector<const Member*> Type::StoredMembers() const {
    std::vector<const Member*> members = Base ? Base->StoredMembers() : std::vector<const Member*>();
    // Methods and events have neither getter nor setter, so they drop out without a check of Kind.
    for (const Member& member : OwnMembers)
        if (member.CanRead() && member.CanWrite() && !member.IsStatic && !member.Markers.Has<Transient>())
            members.push_back(&member);
    return members;
}

const Constructor* Type::FindConstructor(std::span<const Type* const> rParameters) const {
    // Parameter types must match exactly and in order; of two equal lists the one registered
    // earlier wins.
    for (const Constructor& constructor : Constructors)
        if (std::ranges::equal(constructor.Parameters, rParameters))
            return &constructor;
    return nullptr;
}

Value Type::Construct() const {
    const Constructor* constructor = FindConstructor();
    if (!constructor)
        throw InvalidOperationError("{0} has no registered constructor without parameters.", FullName);
    return constructor->Make({});
}

} // namespace Orvane
