#pragma once

#include "core/collections/CKeyValuePair.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Orvane::Core {

/// The conveniences of a Dict, all written in terms of its few primitives and mixed in as members.
template <class TDict, class TKey, class TValue>
class DictExpand {
public:
    using Pair = CKeyValuePair<TKey, TValue>;

    /// Leaves the default value in `rValue` when the key is absent.
    bool TryGetValue(const TKey& rKey, TValue& rValue) const {
        const TValue* found = Self().Find(rKey);
        rValue = found ? *found : TValue{};
        return found != nullptr;
    }

    bool ContainsKey(const TKey& rKey) const { return Self().Find(rKey) != nullptr; }

    bool ContainValue(const TValue& rValue) const {
        return std::any_of(Self().begin(), Self().end(), [&](const Pair& rPair) { return rPair.Value == rValue; });
    }

    /// These four throw on an empty dictionary, where First and Last answer with nothing.
    TKey FirstKey() const { return Self().Front().Key; }
    TKey LastKey() const { return Self().Back().Key; }
    TValue FirstValue() const { return Self().Front().Value; }
    TValue LastValue() const { return Self().Back().Value; }

    std::optional<Pair> First() const { return Self().Count() == 0 ? std::nullopt : std::optional(Self().Front()); }
    std::optional<Pair> Last() const { return Self().Count() == 0 ? std::nullopt : std::optional(Self().Back()); }

    void RemoveFirst() { Self().Remove(FirstKey()); }
    void RemoveLast() { Self().Remove(LastKey()); }

    TDict Clone() const { return Self(); }

    /// Reorders the entries. `rCompare` takes two pairs and is negative when the first goes before the second.
    template <class TCompare>
    TDict& Sort(TCompare rCompare) {
        std::vector<Pair> pairs(Self().begin(), Self().end());
        std::ranges::sort(pairs, [&](const Pair& rLeft, const Pair& rRight) { return rCompare(rLeft, rRight) < 0; });
        Self().Clear();
        for (Pair& pair : pairs)
            Self().Add(std::move(pair.Key), std::move(pair.Value));
        return Self();
    }

private:
    TDict& Self() { return static_cast<TDict&>(*this); }
    const TDict& Self() const { return static_cast<const TDict&>(*this); }
};

} // namespace Orvane::Core
