#pragma once

#include "engine/text/Letters.h"

namespace Orvane {

/// Gives each Arabic letter the form that joins it to its neighbours, from the presentation forms that fonts carry:
/// isolated, final, initial or medial, and lam with alef as one sign. Marks over or under a letter leave the joining
/// as it is. Letters stay in the order in which they are read; other characters stay as they are. Advances are left for
/// the caller to measure.
void JoinArabic(std::vector<Letter>& rLetters);

} // namespace Orvane
