#pragma once

#include "core/reflect/Held.h"
#include "engine/reflect/Value.h"

/// Construction by type and member access by name. Asking for what a type lacks throws InvalidOperationError.
namespace Orvane::Core::ReflectionAssist {

/// Which members a look-up may find, and what may be done with them.
using BindingFlags = unsigned;

namespace Binding {
inline constexpr BindingFlags Instance = 4;
inline constexpr BindingFlags Static = 8;
inline constexpr BindingFlags Public = 16;
inline constexpr BindingFlags NonPublic = 32;
inline constexpr BindingFlags InvokeMethod = 256;
inline constexpr BindingFlags GetField = 1024;
inline constexpr BindingFlags SetField = 2048;
inline constexpr BindingFlags GetProperty = 4096;
inline constexpr BindingFlags SetProperty = 8192;
} // namespace Binding

inline constexpr BindingFlags flags_common =
    Binding::Instance | Binding::GetField | Binding::SetField | Binding::GetProperty | Binding::SetProperty;
inline constexpr BindingFlags flags_public = flags_common | Binding::Public;
inline constexpr BindingFlags flags_nonpublic = flags_common | Binding::NonPublic;
inline constexpr BindingFlags flags_all = flags_public | flags_nonpublic;
inline constexpr BindingFlags flags_method = Binding::InvokeMethod | Binding::Public | Binding::NonPublic;
inline constexpr BindingFlags flags_method_inst = flags_method | Binding::Instance;
inline constexpr BindingFlags flags_method_static = flags_method | Binding::Static;

using Types = std::vector<const Type*>;
using Arguments = std::vector<Value>;
inline const Types empty_types;

/// The constructor with exactly those parameters among those the flags select, or null.
const Constructor* GetConstructorInfo(BindingFlags nFlags, const Type& rType, const Types& rParameters);

/// By the constructor without parameters that the flags select.
Value CreateInstance(const Type& rType, BindingFlags nFlags);
/// By the public constructor whose parameters are the arguments' own types.
Value Construct(const Type& rType, const Arguments& rArguments = {});
/// By the constructor of those parameters, public or not.
Value Construct(const Type& rType, const Types& rParameters, const Arguments& rArguments);

/// Constructs that type and gives it as a T; a type that is no T throws TypeError.
template <class T, class... TArgs>
Held<T> TConstruct(const Type& rType, TArgs... rArguments) {
    return Construct(rType, Arguments{Value(std::move(rArguments))...}).template As<Held<T>>();
}

template <class T, class... TArgs>
Held<T> Construct(TArgs... rArguments) {
    return TConstruct<T>(TypeOf<T>(), std::move(rArguments)...);
}

/// These three do nothing, and give none, for a missing object.
Value GetAttrMember(const Ptr<Object>& rObject, std::string_view rName, BindingFlags nFlags);
void SetAttrMember(const Ptr<Object>& rObject, std::string_view rName, BindingFlags nFlags,
                   const Arguments& rArguments);
Value MethodMember(const Ptr<Object>& rObject, std::string_view rName, BindingFlags nFlags,
                   const Arguments& rArguments = {});
/// On a static member.
Value MethodMember(const Type& rType, std::string_view rName, BindingFlags nFlags, const Arguments& rArguments = {});

/// The text as a number, a flag or itself. Throws FormatError when it is none, and TypeError for any other type.
Value TypeConvert(const Type& rType, std::string_view rText);

} // namespace Orvane::Core::ReflectionAssist

namespace Orvane::Core::ReflectExpand {

using ReflectionAssist::Construct;
using ReflectionAssist::TConstruct;

} // namespace Orvane::Core::ReflectExpand
