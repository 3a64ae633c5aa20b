#pragma once

#include "engine/text/Letters.h"

#include <span>

namespace Orvane {

/// The letters of one line from left to right, as they are drawn. A run of a right-to-left script, such as Arabic,
/// turns round; a line that starts in such a script reads from the right, with runs of other letters and of digits
/// turned back; a mark stays after the letter that it sits on; a vowel sign such as Devanagari's i, written after its
/// consonants, comes before them.
std::vector<const Letter*> InDrawingOrder(std::span<const Letter> rLine);

} // namespace Orvane
