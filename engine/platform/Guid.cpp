/*
 * Draws random bits from the system and prints them as a GUID with its version and variant marked.
 */
#include "engine/platform/Guid.h"

#include <fmt/format.h>
#include <random>

namespace Orvane {

std::string NewGuid() {
    constexpr unsigned RandomVersion = 0x4000;
    constexpr unsigned StandardVariant = 0x8000;
    std::random_device source;
    const auto bits = [&source](int nCount) { return source() >> (32 - nCount); };
    // The fixed bits make the third group start with 4 and the fourth with 8, 9, a or b.
    return fmt::format("{0:08x}-{1:04x}-{2:04x}-{3:04x}-{4:04x}{5:08x}", bits(32), bits(16), RandomVersion | bits(12),
                       StandardVariant | bits(14), bits(16), bits(32));
}

} // namespace Orvane
