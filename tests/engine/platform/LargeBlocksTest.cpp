#include "engine/platform/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <malloc.h>

namespace Orvane {
namespace {

/// Bytes in blocks that have a mapping of their own.
std::size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

/// A decoded picture freed would otherwise make the C library take every later one, up to its size, from the heap.
TEST(LargeBlocks, EachHasAMappingOfItsOwnAlsoAfterALargerOneWasFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers bring an allocator of their own";
#endif
    LargeBlocks::GiveBackWhole();
    void* volatile larger = std::malloc(16 << 20);
    std::free(larger);

    const std::size_t before = MappedBytes();
    void* volatile block = std::malloc(LargeBlocks::Smallest);
    EXPECT_GE(MappedBytes() - before, LargeBlocks::Smallest);
    std::free(block);
    EXPECT_EQ(MappedBytes(), before) << "given back whole";
}

} // namespace
} // namespace Orvane
