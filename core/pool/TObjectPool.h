#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

namespace Orvane::Core {

/// A stack of free items, kept for reuse. T is a pointer or a handle; any of the three hooks may be empty.
template <class T>
class TObjectPool {
public:
    using ItemAction = std::function<void(const T&)>;

    TObjectPool(std::function<T()> rActionAlloc, ItemAction rActionFree, ItemAction rActionDestroy)
        : mActionAlloc(std::move(rActionAlloc)), mActionFree(std::move(rActionFree)),
          mActionDestroy(std::move(rActionDestroy)) {}

    /// The item freed last, as it was left, or else a new one.
    T Alloc() {
        if (mStack.empty())
            return mActionAlloc ? mActionAlloc() : T{};
        T item = std::move(mStack.back());
        mStack.pop_back();
        return item;
    }

    /// An item that is already free is reported and not stacked twice.
    void Free(T rElement) {
        if (!mStack.empty() && mStack.back() == rElement)
            Log::Info("Internal error. Trying to destroy object that is already released to pool.");
        if (mActionFree)
            mActionFree(rElement);
        if (std::ranges::find(mStack, rElement) != mStack.end())
            return Log::Error("重复释放对象");
        mStack.push_back(std::move(rElement));
    }

    /// Destroys the free items; those handed out are not touched.
    void Destroy() {
        const std::vector<T> items = std::exchange(mStack, {});
        if (mActionDestroy)
            std::ranges::for_each(items | std::views::reverse, mActionDestroy);
    }

private:
    std::vector<T> mStack;
    std::function<T()> mActionAlloc;
    ItemAction mActionFree;
    ItemAction mActionDestroy;
};

} // namespace Orvane::Core
