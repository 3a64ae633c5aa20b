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

/// The digest of that name, such as "MD5", "SHA1" or "SHA256"; an unknown name throws ArgumentError.
Bytes DigestByName(const std::string& rName, ByteView rBytes);

} // namespace Orvane
