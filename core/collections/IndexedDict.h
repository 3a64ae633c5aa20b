#pragma once

#include "core/collections/Dict.h"

#include <algorithm>
#include <vector>

namespace Orvane::Core {

/// A Dict that also lists its keys in the order of Add, so that it can be walked by position while it changes.
template <class TKey, class TValue>
class IndexedDict {
public:
    int Count() const { return mDictionary.Count(); }
    Core::Dict<TKey, TValue>& Dict() { return mDictionary; }
    const Core::Dict<TKey, TValue>& Dict() const { return mDictionary; }
    const std::vector<TKey>& Keys() const { return mKeyList; }

    void Add(TKey rKey, TValue rValue) {
        mDictionary.Add(rKey, std::move(rValue));
        mKeyList.push_back(std::move(rKey));
    }

    const TValue operator[](const TKey& rKey) const { return mDictionary[rKey]; }

    /// Unlike Add, this never enters the key in Keys.
    void Set(TKey rKey, TValue rValue) { mDictionary.Set(std::move(rKey), std::move(rValue)); }

    /// Takes the key by value, as callers pass elements of Keys.
    bool Remove(TKey rKey) {
        if (const auto listed = std::ranges::find(mKeyList, rKey); listed != mKeyList.end())
            mKeyList.erase(listed);
        return mDictionary.Remove(rKey);
    }

    void Clear() {
        mDictionary.Clear();
        mKeyList.clear();
    }

    bool TryGetValue(const TKey& rKey, TValue& rValue) const { return mDictionary.TryGetValue(rKey, rValue); }
    bool ContainsKey(const TKey& rKey) const { return mDictionary.ContainsKey(rKey); }
    TKey FirstKey() const { return mDictionary.FirstKey(); }
    TKey LastKey() const { return mDictionary.LastKey(); }
    TValue FirstValue() const { return mDictionary.FirstValue(); }
    TValue LastValue() const { return mDictionary.LastValue(); }
    auto First() const { return mDictionary.First(); }
    auto Last() const { return mDictionary.Last(); }

private:
    Core::Dict<TKey, TValue> mDictionary;
    std::vector<TKey> mKeyList;
};

} // namespace Orvane::Core
