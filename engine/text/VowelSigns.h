#pragma once

#include "engine/text/Letters.h"

#include <string>
#include <vector>

/// The vowel signs of the scripts of India and South-East Asia that are written after their consonants but drawn
/// elsewhere. No font here reorders them itself.
namespace Orvane::VowelSigns {

/// The parts of a sign that is drawn in two places, around its consonant, as its canonical decomposition gives them;
/// the sign itself when it is not one of those.
std::u32string Parts(char32_t nCode);

/// Whether the sign is drawn before the consonants of its syllable.
bool IsDrawnFirst(char32_t nCode);

/// Moves each such sign in front of its syllable: its consonant and those joined to it by a virama.
void PutBeforeTheirSyllables(std::vector<const Letter*>& rLetters);

} // namespace Orvane::VowelSigns
