#pragma once

#include "engine/platform/Bytes.h"

namespace Orvane::Core {

enum class TextEncoding {
    Utf8,
    Utf16, ///< little-endian
    Ascii, ///< any other character becomes a question mark
};

/// The text's bytes in that encoding, without a byte-order mark.
Bytes Encode(std::string_view rText, TextEncoding nEncoding);

} // namespace Orvane::Core
