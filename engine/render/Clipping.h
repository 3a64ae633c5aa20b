#pragma once

#include "engine/render/Mesh.h"

namespace Orvane {

/// Cuts the triangles from vertex nFirst on down to what lies inside the rectangle.
void ClipTriangles(std::vector<Vertex>& rTriangles, size_t nFirst, const Rect& rClip);

} // namespace Orvane
