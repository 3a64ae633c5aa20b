#pragma once

#include "core/collections/Dict.h"
#include "core/collections/Nullable.h"

#include <functional>
#include <vector>

namespace Orvane::Core {

/// A one-to-one map that can be looked up from either side, in the order of adding. What is absent reads as the
/// default value, and nothing here fails.
template <class TKey, class TValue>
class DoubleMap {
public:
    /// The capacity is only a hint, and one that linked entries have no use for.
    explicit DoubleMap(int /*nCapacity*/ = 0) {}

    /// Does nothing when either is null or present already.
    void Add(const TKey& rKey, const TValue& rValue) {
        if (IsNull(rKey) || IsNull(rValue) || ContainsKey(rKey) || ContainsValue(rValue))
            return;
        mKeyToValue.Add(rKey, rValue);
        mValueToKey.Add(rValue, rKey);
    }

    TValue GetValueByKey(const TKey& rKey) const { return IsNull(rKey) ? TValue{} : mKeyToValue[rKey]; }
    TKey GetKeyByValue(const TValue& rValue) const { return IsNull(rValue) ? TKey{} : mValueToKey[rValue]; }

    void RemoveByKey(const TKey& rKey) {
        if (!ContainsKey(rKey))
            return;
        mValueToKey.Remove(mKeyToValue[rKey]);
        mKeyToValue.Remove(rKey);
    }

    void RemoveByValue(const TValue& rValue) {
        if (ContainsValue(rValue))
            RemoveByKey(mValueToKey[rValue]);
    }

    void Clear() {
        mKeyToValue.Clear();
        mValueToKey.Clear();
    }

    bool ContainsKey(const TKey& rKey) const { return !IsNull(rKey) && mKeyToValue.ContainsKey(rKey); }
    bool ContainsValue(const TValue& rValue) const { return !IsNull(rValue) && mValueToKey.ContainsKey(rValue); }
    /// Both are present, though not necessarily as one pair.
    bool Contains(const TKey& rKey, const TValue& rValue) const { return ContainsKey(rKey) && ContainsValue(rValue); }

    std::vector<TKey> Keys() const { return KeysOf(mKeyToValue); }
    std::vector<TValue> Values() const { return KeysOf(mValueToKey); }

    void ForEach(const std::function<void(const TKey&, const TValue&)>& rAction) const {
        if (!rAction)
            return;
        for (const auto& [key, value] : mKeyToValue)
            rAction(key, value);
    }

private:
    template <class TFrom, class TTo>
    static std::vector<TFrom> KeysOf(const Dict<TFrom, TTo>& rDict) {
        std::vector<TFrom> keys;
        for (const auto& pair : rDict)
            keys.push_back(pair.Key);
        return keys;
    }

    Dict<TKey, TValue> mKeyToValue;
    Dict<TValue, TKey> mValueToKey;
};

} // namespace Orvane::Core
