#pragma once

#include "engine/assets/DataNode.h"
#include "engine/base/Maths.h"

namespace Orvane {

/// Reads "#rrggbb", "#rrggbbaa" or a name in the palette, any of them followed by an opacity such as " 50%", or a list
/// of three or four components from 0 to 1.
Color ReadColor(const DataNode& rSource, const DataNode& rPalette);

} // namespace Orvane
