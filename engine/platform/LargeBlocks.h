#pragma once

#include <cstddef>

namespace Orvane::LargeBlocks {

/// Every block of memory of this size or more has a mapping of its own, returned to the system whole when freed: the
/// driver's copies of the large pictures, such as a planet's cats or a page of the interface, which themselves come up
/// to it in bands. Smaller blocks come from the heap, whose room, left by the smaller pictures decoded whole, takes
/// what a long play adds.
inline constexpr std::size_t Smallest = 4 << 20;

/// For a program that decodes pictures. Left to itself, the C library raises that size to the largest block freed so
/// far, so that after the first picture each decoded one, and the driver's copy of it, comes from the heap, and where
/// they land keeps the heap up to tens of megabytes above what is in use. Call it before the first picture.
void GiveBackWhole();

} // namespace Orvane::LargeBlocks
