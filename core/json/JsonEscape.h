#pragma once

#include <string>
#include <string_view>

namespace Orvane::Core::JsonEscape {

/// Appends the text between quotes. Only quotes, backslashes and control characters are escaped.
void AppendQuoted(std::string& rOutput, std::string_view rText);

/// Resolves the standard escapes. One that is unknown or incomplete stays as it is, backslash included.
std::string Unescape(std::string_view rText);

} // namespace Orvane::Core::JsonEscape
