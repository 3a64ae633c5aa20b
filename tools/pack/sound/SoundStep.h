#pragma once

#include "tools/pack/Packing.h"

namespace Orvane::Pack {

/// Synthesizes the scores of sounds/ into "game/sound.ab".
void PackSounds(Packing& rPacking);

} // namespace Orvane::Pack
