/*
 * Stores the items in a vector and offers them typed or, through the base's Object methods, as
 * Value. Those overrides convert and then call the typed method, so both ways obey the same index
 * checks. Edits reach the vector through Edited, which raises a version number that an Enumerator
 * compares with the one it started from.
 */
#pragma once

#include "core/collections/ArrayExpand.h"
#include "core/collections/ObservableListBase.h"
#include "core/reflect/Held.h"

namespace Orvane::Core {

/// The list that a view model shows, shared by pointer: `Ptr<ObservableList<RowViewModel>>` holds `Ptr<RowViewModel>`
/// items. No edit notifies anybody; whoever edits it calls Refresh afterwards.
template <class T>
class ObservableList : public ObservableListBase {
public:
    using Item = Held<T>;

    /// Throws when the list was edited under it.
    class Enumerator {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Enumerator() = default;
        Enumerator(const ObservableList& rList, int nIndex) : mList(&rList), mVersion(rList.mVersion), mIndex(nIndex) {}

        // Reading by index leaves no iterator to dangle when the vector reallocates; an index past
        // a shrunken list throws in Get.
        Item operator*() const { return mList->Get(mIndex); }
        Enumerator& operator++() {
            // Only stepping compares versions, so a loop body may edit the list and then break,
            // but not go on.
            if (mVersion != mList->mVersion)
                throw InvalidOperationError("The list was changed during an enumeration.");
            ++mIndex;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Enumerator& rOther) const { return mIndex == rOther.mIndex; }

    private:
        const ObservableList* mList = nullptr;
        std::uint64_t mVersion = 0;
        int mIndex = 0;
    };

    static void DeduceType(Type& rType) {
        rType.Base = &TypeOf<ObservableListBase>();
        // The void pointer must become an ObservableList first, since only from that type can the
        // cast adjust the address to the base.
        rType.ToBase = [](void* rList) -> void* {
            return static_cast<ObservableListBase*>(static_cast<ObservableList*>(rList));
        };
        rType.Element = &TypeOf<Item>();
    }

    ObservableList() = default;
    explicit ObservableList(std::vector<Item> rItems) : mInnerList(std::move(rItems)) {}

    int Count() const override { return static_cast<int>(mInnerList.size()); }
    Item Get(int nIndex) const { return mInnerList[Checked(nIndex, Count())]; }
    bool Contains(const Item& rItem) const { return IndexOf(rItem) >= 0; }

    /// The first equal item's index, or -1.
    int IndexOf(const Item& rItem) const {
        return ArrayExpand::FindIndex(mInnerList, [&](const Item& rOther) { return rOther == rItem; });
    }

    void CopyTo(std::span<Item> rArray, int nArrayIndex) const {
        // The last start that leaves room for every item. An array of 5 and a list of 3 give 2, so
        // 0 to 2 pass; an array of 2 gives -1, and the limit of 0 rejects any index before
        // copying.
        const int lastStart = static_cast<int>(rArray.size()) - Count();
        std::ranges::copy(mInnerList, rArray.begin() + Checked(nArrayIndex, lastStart + 1));
    }

    void Set(int nIndex, Item rItem) { Edited()[Checked(nIndex, Count())] = std::move(rItem); }
    void Add(Item rItem) { Edited().push_back(std::move(rItem)); }
    void Insert(int nIndex, Item rItem) {
        // An index equal to Count passes and appends, which the base's AddObject relies on.
        Edited().insert(mInnerList.begin() + Checked(nIndex, Count() + 1), std::move(rItem));
    }
    void RemoveAt(int nIndex) override { Edited().erase(mInnerList.begin() + Checked(nIndex, Count())); }
    void Clear() override { Edited().clear(); }

    bool Remove(const Item& rItem) {
        const int index = IndexOf(rItem);
        // An absent item leaves the version alone, so running enumerations go on.
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    Enumerator begin() const { return {*this, 0}; }
    Enumerator end() const { return {*this, Count()}; }

    Value GetObject(int nIndex) const override { return Value(Get(nIndex)); }
    void SetObject(int nIndex, const Value& rItem) override { Set(nIndex, rItem.As<Item>()); }
    void InsertObject(int nIndex, const Value& rItem) override { Insert(nIndex, rItem.As<Item>()); }
    int IndexOfObject(const Value& rItem) const override { return IndexOf(rItem.As<Item>()); }

    void CopyToObject(Value& rArray, int nIndex) const override {
        // A separate vector is filled and then stored back, so a bad index throws with rArray
        // unchanged.
        auto items = rArray.As<std::vector<Item>>();
        CopyTo(items, nIndex);
        rArray = Value(std::move(items));
    }

private:
    static int Checked(int nIndex, int nLimit) {
        if (nIndex < 0 || nIndex >= nLimit)
            throw ArgumentError("The index {0} is outside the list.", nIndex);
        return nIndex;
    }

    std::vector<Item>& Edited() {
        // Raised before the callers check their index, so even a rejected Set, Insert or RemoveAt
        // ends running enumerations.
        ++mVersion;
        return mInnerList;
    }

    std::vector<Item> mInnerList;
    std::uint64_t mVersion = 0;
};

} // namespace Orvane::Core
