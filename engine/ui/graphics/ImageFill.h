#pragma once

#include "engine/ui/graphics/Image.h"

namespace Orvane {

/// Cuts a mesh of one colour, which covers rArea, down to that share of the area.
void CutToFill(Mesh& rMesh, const Rect& rArea, FillMethod nMethod, float fAmount);

} // namespace Orvane
