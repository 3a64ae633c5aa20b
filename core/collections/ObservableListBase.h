#pragma once

#include "core/collections/IObservableEvent.h"
#include "engine/reflect/Value.h"

namespace Orvane::Core {

/// An ObservableList as a binding sees it, without knowing the item type: `value.As<Ptr<ObservableListBase>>()`.
/// An index out of range throws ArgumentError, an item of another type TypeError.
class ObservableListBase : public Object, public IObservableEvent {
public:
    virtual int Count() const = 0;
    virtual void RemoveAt(int nIndex) = 0;
    virtual void Clear() = 0;

    virtual Value GetObject(int nIndex) const = 0;
    virtual void SetObject(int nIndex, const Value& rItem) = 0;
    virtual void InsertObject(int nIndex, const Value& rItem) = 0;
    virtual int IndexOfObject(const Value& rItem) const = 0;
    /// `rArray` holds a std::vector of the item type, with room for the items from that index on.
    virtual void CopyToObject(Value& rArray, int nIndex) const = 0;

    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return false; }
    const Object& SyncRoot() const { return *this; }

    /// A copy of the items, in order.
    std::vector<Value> Objects() const {
        std::vector<Value> items;
        items.reserve(Count());
        for (int index = 0; index < Count(); ++index)
            items.push_back(GetObject(index));
        return items;
    }

    /// Gives the new item's index.
    int AddObject(const Value& rItem) {
        InsertObject(Count(), rItem);
        return Count() - 1;
    }

    bool ContainsObject(const Value& rItem) const { return IndexOfObject(rItem) >= 0; }

    void RemoveObject(const Value& rItem) {
        if (const int index = IndexOfObject(rItem); index >= 0)
            RemoveAt(index);
    }
};

} // namespace Orvane::Core
