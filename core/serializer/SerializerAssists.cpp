/*
 * Answers a code generator's questions about a record class through reflection: which members go
 * into the stream, in which order, and what text stands for each type, start value and cast.
 * GetMemberType is the gate for the others, since it gives null for members that hold no value.
 * Enums travel as int, so the texts for writing and reading them carry casts.
 */
#include "core/serializer/SerializerAssists.h"

#include "core/serializer/Decimal.h"
#include "core/serializer/SerializerAttributes.h"
#include "core/serializer/SerializerBinary.h"
#include "engine/base/Log.h"

namespace Orvane::Core::SerializerAssists {
namespace {

/// Empty for a type that is no character, number or text.
std::string_view BaseTypeName(const Type& rType) {
    // Types are compared by address, which works because TypeOf gives one Type object for each
    // type.
    const std::pair<const Type*, std::string_view> names[] = {
        {&TypeOf<char32_t>(), "char"},      {&TypeOf<std::uint8_t>(), "byte"},    {&TypeOf<std::int8_t>(), "sbyte"},
        {&TypeOf<std::int16_t>(), "short"}, {&TypeOf<std::uint16_t>(), "ushort"}, {&TypeOf<int>(), "int"},
        {&TypeOf<std::uint32_t>(), "uint"}, {&TypeOf<std::int64_t>(), "long"},    {&TypeOf<std::uint64_t>(), "ulong"},
        {&TypeOf<float>(), "float"},        {&TypeOf<double>(), "double"},        {&TypeOf<Decimal>(), "decimal"},
        {&TypeOf<std::string>(), "string"}};
    for (const auto& [type, name] : names)
        if (type == &rType)
            return name;
    return {};
}

const Type& Pointee(const Type& rType) {
    return rType.Kind == TypeKind::Pointer ? *rType.Element : rType;
}

bool IsStandardContainer(const Type& rType) {
    return rType.FullName.starts_with("std::");
}

bool IsEnum(const Member& rMember) {
    const Type* type = GetMemberType(rMember);
    return type && type->Kind == TypeKind::Enum;
}

// A public member is in unless it is marked out; another one is out unless it is marked in, and a
// static one stays out even then.
bool IsAskedFor(const Member& rMember) {
    return rMember.IsPublic() ? !rMember.Markers.Has<SBIgnoreAttribute>()
                              : !rMember.IsStatic && rMember.Markers.Has<SBEnableAttribute>();
}

} // namespace

std::vector<const Member*> FindSerializeMembers(const Type& rType) {
    std::vector<const Member*> members;
    for (const Member& member : rType.OwnMembers) {
        // Methods and unwanted members drop out silently here, so the log below names just those
        // properties that were asked for but cannot be both read and written.
        if (!GetMemberType(member) || !IsAskedFor(member))
            continue;
        if (member.Kind == MemberKind::Field || (member.CanRead() && member.CanWrite()))
            members.push_back(&member);
        else
            Log::Info("{0}.{1} Skip Serialize!", rType.FullName, member.Name);
    }
    // Streams carry no names, so this order is part of the format. The partition must be stable to
    // keep the declared order within both groups: enabled private A, public B, public C become B,
    // C, A.
    std::ranges::stable_partition(members, &Member::IsPublic);
    return members;
}

const Type* GetMemberType(const Member& rMember) {
    return rMember.Kind == MemberKind::Field || rMember.Kind == MemberKind::Property ? rMember.ValueType : nullptr;
}

// Works recursively through elements and keys. A std:: map from int to a std:: list of float gives
// "Dictionary<int, float[]>"; the same shape in other containers gives "Dict<int, List<float>>".
std::string GetTypeName(const Type& rType) {
    if (const std::string_view name = BaseTypeName(rType); !name.empty())
        return std::string(name);
    if (rType.Kind == TypeKind::List)
        return fmt::format(fmt::runtime(IsStandardContainer(rType) ? "{0}[]" : "List<{0}>"),
                           GetTypeName(*rType.Element));
    if (rType.Kind == TypeKind::Map)
        return fmt::format("{0}<{1}, {2}>", IsStandardContainer(rType) ? "Dictionary" : "Dict", GetTypeName(*rType.Key),
                           GetTypeName(*rType.Element));
    return Pointee(rType).FullName;
}

// An int gives "default(int)", while an enum gives an int value because it is read as one before
// the cast.
std::string GetDeserializeUnwrap(const Type& rType) {
    if (rType.Kind == TypeKind::Text)
        return "string.Empty";
    return rType.Kind == TypeKind::Enum ? "int.MaxValue" : fmt::format("default({0})", GetTypeName(rType));
}

bool IsBaseType(const Type& rType, bool bIncludeRecords) {
    // Records are usually held by pointer, so the pointer is taken off before the test for the
    // base class.
    return !BaseTypeName(rType).empty() || (bIncludeRecords && Pointee(rType).IsA(TypeOf<SerializerBinary>()));
}

// An enum member Mode gives "(int)this.Mode", a float member Speed gives "this.Speed", and a
// method gives an empty text.
std::string GetClassMemberDummyText(const Member& rMember) {
    return GetMemberType(rMember) ? fmt::format("{0}this.{1}", IsEnum(rMember) ? "(int)" : "", rMember.Name) : "";
}

std::string GetClassMemberTypeText(const Member& rMember) {
    return IsEnum(rMember) ? fmt::format("({0})", rMember.ValueType->FullName) : "";
}

} // namespace Orvane::Core::SerializerAssists
