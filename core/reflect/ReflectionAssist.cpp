/*
 * Constructs objects and uses members by name at run time, with flags deciding what may be found
 * and done. CreateInstance and the Construct functions go through Make, which looks up the
 * constructor and throws when it finds none. Access to a member, on an object or a type, ends in
 * InvokeMember, where the number of arguments separates reading from writing. TypeConvert stands
 * apart and parses a text according to the kind of the target type.
 */
#include "core/reflect/ReflectionAssist.h"

#include "core/reflect/ScalarKinds.h"
#include "core/util/NumberText.h"
#include "core/util/TextTool.h"

namespace Orvane::Core::ReflectionAssist {
namespace {

// One flag of each pair is needed: visibility, and instance or static. flags_method names neither
// Instance nor Static, so by itself it selects nothing.
bool Selects(BindingFlags nFlags, bool bIsPublic, bool bIsStatic) {
    return (nFlags & (bIsPublic ? Binding::Public : Binding::NonPublic)) &&
           (nFlags & (bIsStatic ? Binding::Static : Binding::Instance));
}

Value Make(BindingFlags nFlags, const Type& rType, const Types& rParameters, const Arguments& rArguments) {
    const Constructor* constructor = GetConstructorInfo(nFlags, rType, rParameters);
    // The count is checked separately because one Construct overload takes the parameter types and
    // the arguments independently.
    if (!constructor || rArguments.size() != rParameters.size())
        throw InvalidOperationError("{0} has no such constructor.", rType.FullName);
    return constructor->Make(rArguments);
}

/// The flag that allows using a member of that kind with that many arguments.
BindingFlags UseOf(MemberKind nKind, std::size_t nArgumentCount) {
    if (nKind == MemberKind::Method)
        return Binding::InvokeMethod;
    // Zero matches no flag, so a field or property given two or more arguments is passed over. A
    // method is left to deal with any number.
    if (nArgumentCount > 1)
        return 0;
    if (nKind == MemberKind::Field)
        return nArgumentCount == 0 ? Binding::GetField : Binding::SetField;
    return nArgumentCount == 0 ? Binding::GetProperty : Binding::SetProperty;
}

Value InvokeMember(const Type& rType, Instance rOwner, std::string_view rName, BindingFlags nFlags,
                   const Arguments& rArguments) {
    // Fields come before properties, and properties before methods. A member that the flags rule
    // out is skipped, not refused: with GetProperty but not GetField, a field of that name gives
    // way to a property.
    for (const MemberKind kind : {MemberKind::Field, MemberKind::Property, MemberKind::Method}) {
        const Member* member = rType.FindMember(kind, rName);
        if (!member || !(nFlags & UseOf(kind, rArguments.size())) ||
            !Selects(nFlags, member->IsPublic(), member->IsStatic))
            continue;
        if (kind == MemberKind::Method)
            return member->Invoke(rOwner, rArguments);
        if (rArguments.empty())
            return member->Get(rOwner);
        member->Set(rOwner, rArguments.front());
        return {};
    }
    throw InvalidOperationError("{0} has no member {1} that can be used so.", rType.FullName, rName);
}

std::optional<bool> ParseFlag(std::string_view rText) {
    const bool isTrue = TextTool::EqualsIgnoreCase(rText, "true");
    // "TRUE" gives true and "False" gives false; any other text, such as "1", gives none, which
    // TypeConvert turns into a FormatError.
    return isTrue || TextTool::EqualsIgnoreCase(rText, "false") ? std::optional(isTrue) : std::nullopt;
}

} // namespace

const Constructor* GetConstructorInfo(BindingFlags nFlags, const Type& rType, const Types& rParameters) {
    const Constructor* constructor = rType.FindConstructor(rParameters);
    // A constructor counts as an instance member, so the flags must include Binding::Instance.
    return constructor && Selects(nFlags, constructor->IsPublic, false) ? constructor : nullptr;
}

Value CreateInstance(const Type& rType, BindingFlags nFlags) {
    return Make(nFlags, rType, empty_types, {});
}

Value Construct(const Type& rType, const Arguments& rArguments) {
    Types parameters;
    // The look-up uses the type each argument carries. Without arguments the list is empty and
    // asks for the public constructor without parameters.
    for (const Value& argument : rArguments)
        parameters.push_back(&argument.GetType());
    return Make(flags_public, rType, parameters, rArguments);
}

Value Construct(const Type& rType, const Types& rParameters, const Arguments& rArguments) {
    return Make(flags_all, rType, rParameters, rArguments);
}

Value GetAttrMember(const Ptr<Object>& rObject, std::string_view rName, BindingFlags nFlags) {
    return MethodMember(rObject, rName, nFlags);
}

void SetAttrMember(const Ptr<Object>& rObject, std::string_view rName, BindingFlags nFlags,
                   const Arguments& rArguments) {
    // The argument makes this a write: with one, UseOf asks for SetField or SetProperty. The
    // result is dropped.
    MethodMember(rObject, rName, nFlags, rArguments);
}

Value MethodMember(const Ptr<Object>& rObject, std::string_view rName, BindingFlags nFlags,
                   const Arguments& rArguments) {
    // A null object returns before any look-up, so not even an unknown name throws.
    return rObject ? InvokeMember(rObject->GetType(), *rObject, rName, nFlags, rArguments) : Value();
}

Value MethodMember(const Type& rType, std::string_view rName, BindingFlags nFlags, const Arguments& rArguments) {
    // There is no owner here, so Instance is masked out. The caller must pass Binding::Static:
    // flags_all lacks it, would select nothing and end in InvalidOperationError.
    return InvokeMember(rType, {}, rName, nFlags & ~Binding::Instance, rArguments);
}

Value TypeConvert(const Type& rType, std::string_view rText) {
    Value result;
    const auto keep = [&](const auto& rParsed) {
        if (!rParsed)
            throw FormatError("'{0}' is no {1}.", rText, rType.FullName);
        result = Value(*rParsed);
    };
    // A text comes back as it stands, outer spaces included, while a flag is trimmed first, so "
    // true " is accepted as true.
    if (rType.Kind == TypeKind::Text)
        return Value(rText);
    if (rType.Kind == TypeKind::Bool)
        keep(ParseFlag(TextTool::Trim(rText)));
    else if (!VisitNumberKind(rType, [&]<class T>(T) { keep(NumberText::Parse<T>(rText)); }))
        throw TypeError("A text cannot be converted to a {0}.", rType.FullName);
    return result;
}

} // namespace Orvane::Core::ReflectionAssist
