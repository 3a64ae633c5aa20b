#pragma once

#include "core/collections/Nullable.h"
#include "engine/reflect/Value.h"

namespace Orvane::Core {

template <class TKey, class TValue>
class Dict;

/// A Dict as code sees it that knows neither of its types. A key or value of another type throws TypeError.
class IDict {
public:
    virtual ~IDict() = default;

    virtual int Count() const = 0;
    /// A copy of the entries, in order.
    virtual Type::Entries Objects() const = 0;

    virtual void AddObject(const Value& rKey, const Value& rValue) = 0;
    virtual void SetObject(const Value& rKey, const Value& rValue) = 0;
    virtual bool RemoveObject(const Value& rKey) = 0;
};

/// Reads and changes a Dict, which must outlive it. Being a view rather than the Dict's base, it asks reflection only
/// about the types of those dictionaries that are used untyped.
template <class TKey, class TValue>
class UntypedDict : public IDict {
public:
    explicit UntypedDict(Dict<TKey, TValue>& rDict) : mDict(rDict) {}

    int Count() const override { return mDict.Count(); }

    Type::Entries Objects() const override {
        Type::Entries entries;
        for (const auto& [key, value] : mDict)
            entries.emplace_back(key, value);
        return entries;
    }

    void AddObject(const Value& rKey, const Value& rValue) override { mDict.Add(KeyOf(rKey), rValue.As<TValue>()); }
    void SetObject(const Value& rKey, const Value& rValue) override { mDict.Set(KeyOf(rKey), rValue.As<TValue>()); }
    bool RemoveObject(const Value& rKey) override { return mDict.Remove(KeyOf(rKey)); }

private:
    /// Checked here, since none would convert to the key 0.
    static TKey KeyOf(const Value& rKey) {
        if (rKey.IsNone())
            ThrowNullKey();
        return rKey.As<TKey>();
    }

    Dict<TKey, TValue>& mDict;
};

} // namespace Orvane::Core
