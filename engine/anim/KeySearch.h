#pragma once

#include "engine/anim/Ease.h"
#include "engine/base/Maths.h"

#include <vector>

namespace Orvane {

/// A moment between two keyframes. Before the first and after the last, both are the same key.
template <class TKey>
struct KeySpan {
    const TKey& From;
    const TKey& To;
    float Progress;
};

/// The keys are not empty, and each one's first number is its time, in rising order.
template <class TKey>
KeySpan<TKey> FindKeys(const std::vector<TKey>& rKeys, float fTime, Ease nEase) {
    const auto next = std::ranges::find_if(rKeys, [&](const TKey& rKey) { return rKey[0] > fTime; });
    const TKey& from = next == rKeys.begin() ? *next : *(next - 1);
    const TKey& to = next == rKeys.end() ? from : *next;
    return {from, to, Eased(nEase, InverseLerp(from[0], to[0], fTime))};
}

} // namespace Orvane
