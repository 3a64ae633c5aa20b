#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Pack {

/// The non-empty pieces of a text between any of the separators.
std::vector<std::string> Split(std::string_view rText, std::string_view rSeparators);

} // namespace Orvane::Pack
