#pragma once

#include <fmt/format.h>
#include <string>

/// Every text ID that the code uses, by name. The texts are in content/tables/RofLanguage, and a test fails when a
/// constant here has no row there; one whose name ends in "Base" only starts a series.
namespace Game::Text {

/// The text of that ID, or the ID in decimal when there is none.
std::string Get(int nTextID);

/// The text with its {0}, {1}, ... filled in.
template <class... TArgs>
std::string Format(int nTextID, const TArgs&... rArgs) {
    return fmt::vformat(Get(nTextID), fmt::make_format_args(rArgs...));
}

/// Plus the number of thousands: 1 is "K", 2 is "M".
inline constexpr int MoneyUnitBase = 4000;

} // namespace Game::Text
