/*
 * Finds a layer's number as its name's place in the list, so Default and UI must stay at 0 and 1
 * to match the header's constants; "Cat" gives 2.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <array>

namespace Orvane::Layer {

int FromName(std::string_view rName) {
    static constexpr std::array<std::string_view, 3> Names{"Default", "UI", "Cat"};
    const auto* found = std::ranges::find(Names, rName);
    return found == Names.end() ? -1 : static_cast<int>(found - Names.begin());
}

} // namespace Orvane::Layer
