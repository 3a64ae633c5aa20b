#include "engine/platform/LargeBlocks.h"

#include <malloc.h>

namespace Orvane::LargeBlocks {

void GiveBackWhole() {
    // Setting the size also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(Smallest));
}

} // namespace Orvane::LargeBlocks
