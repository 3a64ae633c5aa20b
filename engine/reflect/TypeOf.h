/*
 * Fills in what can be told from a C++ type at compile time. TypeOf runs Deduce on first use and
 * keeps the result, while TypeModule calls Deduce directly to get a Type it can change. Deduce can
 * thus run more than once for a type, so its steps must be repeatable; DeduceKind and its helpers
 * only assign.
 */
#pragma once

#include "engine/reflect/Value.h"

namespace Orvane {
namespace Detail {

template <class T>
void DeduceNumber(Type& rType) {
    rType.Kind = std::is_enum_v<T> ? TypeKind::Enum : TypeKind::Integer;
    // The cast wraps numbers out of range: 300 becomes 44 for std::uint8_t, being 300 - 256.
    rType.FromInteger = [](std::int64_t nNumber) { return Value(static_cast<T>(nNumber)); };
    rType.ToInteger = [](const Value& rValue) { return static_cast<std::int64_t>(rValue.As<T>()); };
}

template <class T>
void DeduceList(Type& rType) {
    using Element = typename ListTraits<T>::Element;
    rType.Kind = TypeKind::List;
    rType.Element = &TypeOf<Element>();
    // Converting to Element first makes each Value hold the declared element type, even if the
    // range yields a proxy.
    rType.ElementsOf = [](const Value& rList) {
        std::vector<Value> elements;
        for (const auto& element : rList.As<T>())
            elements.emplace_back(Element(element));
        return elements;
    };
    rType.MakeList = [](const std::vector<Value>& rElements) {
        T list;
        for (const Value& element : rElements)
            ListTraits<T>::Add(list, element.As<Element>());
        return Value(std::move(list));
    };
}

template <class T>
void DeduceMap(Type& rType) {
    using Key = typename MapTraits<T>::Key;
    using Element = typename MapTraits<T>::Element;
    rType.Kind = TypeKind::Map;
    rType.Key = &TypeOf<Key>();
    rType.Element = &TypeOf<Element>();
    rType.EntriesOf = [](const Value& rMap) {
        Type::Entries entries;
        for (const auto& [key, element] : rMap.As<T>())
            entries.emplace_back(Value(key), Value(element));
        return entries;
    };
    // Entries are added one by one through MapTraits, whose Add decides what a repeated key does.
    rType.MakeMap = [](const Type::Entries& rEntries) {
        T map;
        for (const auto& [key, element] : rEntries)
            MapTraits<T>::Add(map, key.template As<Key>(), element.template As<Element>());
        return Value(std::move(map));
    };
}

template <class T>
void DeduceKind(Type& rType) {
    // Must come before the integers, since bool is integral too. A type that fits no branch keeps
    // the kind Class.
    if constexpr (std::is_same_v<T, bool>) {
        rType.Kind = TypeKind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        DeduceNumber<T>(rType);
    } else if constexpr (std::is_floating_point_v<T>) {
        rType.Kind = TypeKind::Real;
    } else if constexpr (std::is_same_v<T, std::string>) {
        rType.Kind = TypeKind::Text;
    } else if constexpr (ListType<T>) {
        DeduceList<T>(rType);
    } else if constexpr (MapType<T>) {
        DeduceMap<T>(rType);
    } else if constexpr (ReferenceType<T>) {
        rType.Kind = ReferenceTraits<T>::Kind;
        // The target is an Object, for which Deduce skips DeduceKind, so a class holding pointers
        // to itself causes no endless recursion.
        rType.Element = &TypeOf<typename ReferenceTraits<T>::Target>();
    }
}

template <class T>
Type& Deduce() {
    Type& type = Type::Of(typeid(T));
    // A class template, whose instances nobody registers, can say what they have in common.
    if constexpr (requires { T::DeduceType(type); })
        T::DeduceType(type);
    // Objects are held through pointers and std::any needs copyable contents, so other types get
    // no kind, address or default here.
    if constexpr (!ObjectType<T> && std::is_copy_constructible_v<T>) {
        DeduceKind<T>(type);
        // The pointer form of any_cast gives null instead of throwing when another type is held.
        type.AddressIn = [](std::any& rData) -> void* { return std::any_cast<T>(&rData); };
        if constexpr (std::is_default_constructible_v<T>)
            type.Default = [] { return Value(T{}); };
    }
    return type;
}

} // namespace Detail

template <class T>
const Type& TypeOf() {
    static const Type& type = Detail::Deduce<T>();
    return type;
}

} // namespace Orvane
