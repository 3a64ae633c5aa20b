#pragma once

#include "engine/platform/Bytes.h"

#include <array>
#include <string>

namespace Orvane {

using Md5Digest = std::array<std::uint8_t, 16>;

/// Tells contents apart; it is no protection against someone who forges them.
Md5Digest Md5(ByteView rBytes);

/// The digest as 32 lower-case hexadecimal digits.
std::string Md5Text(ByteView rBytes);

} // namespace Orvane
