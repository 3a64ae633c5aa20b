#pragma once

#include "core/json/JsonClass.h"

#include <string_view>
#include <vector>

namespace Orvane::Core {

/// What can still be read of an object's text that no longer parses, as a damaged disk leaves it: a changed quote,
/// brace or comma shifts every token after it, so the reading picks up again at the next member from which the text
/// reads whole to its end. A member that breaks is read as far as its own lists and objects allow; what is left of a
/// list keeps its place, with null for an element that is lost. The text is read as the writer writes it: quoted
/// texts, lists and objects, without blanks.
struct JsonSalvage {
    /// Null when nothing of the text reads as a member.
    Ptr<JsonClass> Object;
    /// Where the reading broke off, in bytes from the start, first to last.
    std::vector<std::size_t> Breaks;
};

JsonSalvage SalvageJsonObject(std::string_view rText);

} // namespace Orvane::Core
