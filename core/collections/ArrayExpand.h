#pragma once

#include <algorithm>
#include <ranges>

/// Searches over any random-access sequence, with the signed indices that game code uses.
namespace Orvane::Core::ArrayExpand {

template <std::ranges::random_access_range TArray>
bool IsValid(const TArray& rArray, int nIndex) {
    return nIndex >= 0 && nIndex < std::ranges::ssize(rArray);
}

/// The index of the first element that `rFind` accepts, or -1.
template <std::ranges::random_access_range TArray, class TPredicate>
int FindIndex(const TArray& rArray, TPredicate rFind) {
    const auto found = std::ranges::find_if(rArray, rFind);
    return found == std::ranges::end(rArray) ? -1 : static_cast<int>(found - std::ranges::begin(rArray));
}

/// The first element that `rFind` accepts, or `rDefault`.
template <std::ranges::random_access_range TArray, class TPredicate>
std::ranges::range_value_t<TArray> Find(const TArray& rArray, TPredicate rFind,
                                        std::ranges::range_value_t<TArray> rDefault = {}) {
    const auto found = std::ranges::find_if(rArray, rFind);
    return found == std::ranges::end(rArray) ? rDefault : *found;
}

} // namespace Orvane::Core::ArrayExpand
