#pragma once

#include <cstddef>

namespace Orvane::LargeBlocks {

/// Gives every block of memory of this size or more a mapping of its own, returned to the system whole when freed.
inline constexpr std::size_t Smallest = 1 << 20;

/// For a program that decodes pictures. Left to itself, the C library raises that size to the largest block freed so
/// far, so that after the first picture each decoded one, and the driver's copy of it, comes from the heap, and the
/// holes they leave keep the heap tens of megabytes above what is in use. Call it before the first picture.
void GiveBackWhole();

} // namespace Orvane::LargeBlocks
