#pragma once

#include "engine/reflect/Object.h"
#include "engine/render/Color32.h"

#include <vector>

namespace Orvane {

struct Vertex {
    Vec3 Position{0};
    Vec2 Uv{0}; ///< (0, 0) is the texture's bottom left corner
    Color32 Tint = Color32::White;
};

/// Triangles; both of their sides are drawn.
struct Mesh : Object {
    std::vector<Vertex> Vertices;
    std::vector<int> Indices; ///< three a triangle

    /// Keeps the storage, so that filling the mesh again allocates nothing.
    void Clear();
    void AddTriangle(int nFirst, int nSecond, int nThird);
    /// Four vertices, clockwise from the bottom left, and their two triangles.
    void AddQuad(const Rect& rArea, const Rect& rUv, Color32 rTint = Color32::White);
};

} // namespace Orvane
