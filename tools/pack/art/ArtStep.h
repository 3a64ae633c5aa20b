#pragma once

#include "tools/pack/Packing.h"

namespace Orvane::Pack {

/// Rasterizes art/ and the composed cats into atlas bundles, and describes them in "game/ui/atlas_config.ab".
void PackArt(Packing& rPacking);

} // namespace Orvane::Pack
