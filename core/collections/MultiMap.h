#pragma once

#include "core/collections/CKeyValuePair.h"
#include "core/collections/Nullable.h"
#include "engine/base/Errors.h"
#include "engine/base/Ptr.h"

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

namespace Orvane::Core {

/// Sorted keys, each with a list of values. The lists that it hands out are live, and the list of a removed key is
/// emptied and may become another key's: GetAll gives a copy to keep. A null key throws ArgumentError.
template <class TKey, class TValue>
class MultiMap {
public:
    using List = std::vector<TValue>;

    std::map<TKey, Ptr<List>>& GetDictionary() { return mDictionary; }
    /// The number of keys.
    int Count() const { return static_cast<int>(mDictionary.size()); }

    void Add(const TKey& rKey, TValue rValue) {
        Ptr<List>& list = mDictionary[NotNull(rKey)];
        if (!list)
            list = FetchList();
        list->push_back(std::move(rValue));
    }

    /// Removes the first such value, and the key with its last one.
    bool Remove(const TKey& rKey, const TValue& rValue) {
        if (!Contains(rKey, rValue))
            return false;
        List& list = *(*this)[rKey];
        list.erase(std::ranges::find(list, rValue));
        if (list.empty())
            Remove(rKey);
        return true;
    }

    bool Remove(const TKey& rKey) {
        const auto removed = mDictionary.extract(NotNull(rKey));
        if (removed)
            RecycleList(removed.mapped());
        return !removed.empty();
    }

    /// Null when the key is absent.
    Ptr<List> operator[](const TKey& rKey) const {
        const auto found = mDictionary.find(NotNull(rKey));
        return found == mDictionary.end() ? nullptr : found->second;
    }

    List GetAll(const TKey& rKey) const {
        const Ptr<List> list = (*this)[rKey];
        return list ? *list : List();
    }

    /// The key's first value, or the default.
    TValue GetOne(const TKey& rKey) const {
        const Ptr<List> list = (*this)[rKey];
        return list && !list->empty() ? list->front() : TValue{};
    }

    bool ContainsKey(const TKey& rKey) const { return mDictionary.contains(NotNull(rKey)); }

    bool Contains(const TKey& rKey, const TValue& rValue) const {
        const Ptr<List> list = (*this)[rKey];
        return list && std::ranges::find(*list, rValue) != list->end();
    }

    /// The smallest key; an empty map throws InvalidOperationError.
    CKeyValuePair<TKey, Ptr<List>> First() const {
        if (mDictionary.empty())
            throw InvalidOperationError("The map is empty.");
        return {mDictionary.begin()->first, mDictionary.begin()->second};
    }

    TKey FirstKey() const { return First().Key; }

private:
    static constexpr std::size_t MostSpareLists = 101;

    Ptr<List> FetchList() {
        if (mQueue.empty())
            return std::make_shared<List>();
        Ptr<List> list = std::move(mQueue.front());
        mQueue.pop();
        list->clear(); // Whoever still holds it may have added to it.
        return list;
    }

    void RecycleList(const Ptr<List>& rList) {
        if (mQueue.size() == MostSpareLists)
            return;
        rList->clear();
        mQueue.push(rList);
    }

    std::map<TKey, Ptr<List>> mDictionary;
    std::queue<Ptr<List>> mQueue;
};

} // namespace Orvane::Core
