#pragma once

#include "engine/base/Errors.h"
#include "engine/reflect/Type.h"

#include <map>
#include <vector>

namespace Orvane {

/// Specialise for a container that reflection should treat as a list. It must also be a range.
template <class T>
struct ListTraits {};

template <class TElement>
struct ListTraits<std::vector<TElement>> {
    using Element = TElement;
    static void Add(std::vector<TElement>& rList, TElement rElement) { rList.push_back(std::move(rElement)); }
};

/// Specialise for a container that reflection should treat as a map. It must also be a range of two-member pairs.
template <class T>
struct MapTraits {};

template <class TKey, class TElement>
struct MapTraits<std::map<TKey, TElement>> {
    using Key = TKey;
    using Element = TElement;
    static void Add(std::map<TKey, TElement>& rMap, TKey rKey, TElement rElement) {
        if (!rMap.emplace(std::move(rKey), std::move(rElement)).second)
            throw ArgumentError("The key is already present.");
    }
};

/// Specialised for the ways of referring to an Object.
template <class T>
struct ReferenceTraits {};

template <class TTarget>
struct ReferenceTraits<Ptr<TTarget>> {
    using Target = TTarget;
    static constexpr TypeKind Kind = TypeKind::Pointer;
    static Ptr<Object> ToObject(const Ptr<TTarget>& rPointer) { return rPointer; }
    static Ptr<TTarget> FromTarget(Ptr<TTarget> rTarget) { return rTarget; }
};

template <class T>
concept ListType = requires {
    typename ListTraits<T>::Element;
};

template <class T>
concept MapType = requires {
    typename MapTraits<T>::Key;
};

template <class T>
concept ReferenceType = ObjectType<typename ReferenceTraits<T>::Target>;

} // namespace Orvane
