#pragma once

#include "tools/pack/sound/Score.h"

#include <cstdint>

namespace Orvane::Pack {

/// Plays a score into mono samples at `AudioClip::SampleRate`. The same score always gives the same samples.
std::vector<std::int16_t> Synthesize(const Score& rScore);

} // namespace Orvane::Pack
