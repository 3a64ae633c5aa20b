#pragma once

#include "core/collections/CKeyValuePair.h"
#include "core/collections/DictExpand.h"
#include "core/collections/IDict.h"
#include "core/collections/Nullable.h"
#include "engine/base/Errors.h"
#include "engine/reflect/Traits.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace Orvane::Core {

/// A hash map that keeps the order in which keys were added and reads a missing key as the default value. A null
/// key throws ArgumentError.
template <class TKey, class TValue>
class Dict : public DictExpand<Dict<TKey, TValue>, TKey, TValue> {
    using Pair = CKeyValuePair<TKey, TValue>;
    using Entries = std::list<Pair>;

public:
    /// Hands out copies of the entries, and throws when the dictionary changed under it.
    class Enumerator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Pair;

        Enumerator() = default;
        Enumerator(const Dict& rDict, typename Entries::const_iterator rPosition)
            : mDict(&rDict), mVersion(rDict.mVersion), mCurrent(rPosition) {}

        Pair operator*() const { return *Checked(); }
        Enumerator& operator++() {
            mCurrent = std::next(Checked());
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Enumerator& rOther) const { return mCurrent == rOther.mCurrent; }

    private:
        typename Entries::const_iterator Checked() const {
            if (mVersion != mDict->mVersion)
                throw InvalidOperationError("The dictionary was changed during an enumeration.");
            return mCurrent;
        }

        const Dict* mDict = nullptr;
        std::uint64_t mVersion = 0;
        typename Entries::const_iterator mCurrent;
    };

    Dict() = default;
    Dict(std::initializer_list<Pair> rPairs) {
        for (const Pair& pair : rPairs)
            Add(pair.Key, pair.Value);
    }
    Dict(const Dict& rOther) : mEntries(rOther.mEntries) {
        for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry)
            mIndex.emplace(entry->Key, entry);
    }
    Dict(Dict&& rOther) noexcept { Swap(rOther); }
    Dict& operator=(Dict rOther) noexcept {
        Swap(rOther);
        return *this;
    }

    int Count() const { return static_cast<int>(mEntries.size()); }

    /// Appends an entry; throws when the key is present.
    void Add(TKey rKey, TValue rValue) { Insert(mEntries.end(), std::move(rKey), std::move(rValue)); }

    /// Like Add, but the entry becomes the first.
    void AddHead(TKey rKey, TValue rValue) { Insert(mEntries.begin(), std::move(rKey), std::move(rValue)); }

    /// The value, or the default when the key is absent. Const, so that `dict[key] = x` cannot compile: use Set.
    const TValue operator[](const TKey& rKey) const {
        const TValue* found = Find(rKey);
        return found ? *found : TValue{};
    }

    /// Replaces the value of a present key in its place, or appends the entry.
    void Set(TKey rKey, TValue rValue) {
        TValue* found = Find(rKey);
        if (!found)
            return Add(std::move(rKey), std::move(rValue));
        *found = std::move(rValue);
        ++mVersion;
    }

    /// The stored value itself, or null when the key is absent.
    const TValue* Find(const TKey& rKey) const {
        const auto found = mIndex.find(NotNull(rKey));
        return found == mIndex.end() ? nullptr : &found->second->Value;
    }
    TValue* Find(const TKey& rKey) { return const_cast<TValue*>(std::as_const(*this).Find(rKey)); }

    bool Remove(const TKey& rKey) {
        const auto found = mIndex.find(NotNull(rKey));
        if (found == mIndex.end())
            return false;
        Entries removed; // Dies last: a value's destructor may use the dictionary.
        removed.splice(removed.end(), mEntries, found->second);
        mIndex.erase(found);
        ++mVersion;
        return true;
    }

    void Clear() { *this = Dict(); }

    /// These very entries, not a copy, as an IDict.
    UntypedDict<TKey, TValue> OriginCollection() { return UntypedDict<TKey, TValue>(*this); }
    void AddObject(const Value& rKey, const Value& rValue) { OriginCollection().AddObject(rKey, rValue); }

    Enumerator begin() const { return {*this, mEntries.begin()}; }
    Enumerator end() const { return {*this, mEntries.end()}; }

    bool operator==(const Dict& rOther) const { return mEntries == rOther.mEntries; }

private:
    friend DictExpand<Dict, TKey, TValue>;

    const Pair& Front() const { return NonEmpty().front(); }
    const Pair& Back() const { return NonEmpty().back(); }

    const Entries& NonEmpty() const {
        if (mEntries.empty())
            throw InvalidOperationError("The dictionary is empty.");
        return mEntries;
    }

    void Insert(typename Entries::iterator rBefore, TKey rKey, TValue rValue) {
        if (mIndex.contains(NotNull(rKey)))
            throw ArgumentError("An entry with the same key is already in the dictionary.");
        const auto entry = mEntries.insert(rBefore, Pair{std::move(rKey), std::move(rValue)});
        mIndex.emplace(entry->Key, entry);
        ++mVersion;
    }

    void Swap(Dict& rOther) noexcept {
        mEntries.swap(rOther.mEntries);
        mIndex.swap(rOther.mIndex);
        ++mVersion;
        ++rOther.mVersion;
    }

    Entries mEntries;
    std::unordered_map<TKey, typename Entries::iterator> mIndex;
    std::uint64_t mVersion = 0;
};

} // namespace Orvane::Core

/// Lets reflection read and make a Dict that is some record's member.
template <class TKey, class TValue>
struct Orvane::MapTraits<Orvane::Core::Dict<TKey, TValue>> {
    using Key = TKey;
    using Element = TValue;
    static void Add(Core::Dict<TKey, TValue>& rDict, TKey rKey, TValue rValue) {
        rDict.Add(std::move(rKey), std::move(rValue));
    }
};
