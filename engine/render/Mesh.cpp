/*
 * Appends triangles and quads to a mesh's vertex and index lists.
 */
#include "engine/render/Mesh.h"

namespace Orvane {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddTriangle(int nFirst, int nSecond, int nThird) {
    Indices.insert(Indices.end(), {nFirst, nSecond, nThird});
}

void Mesh::AddQuad(const Rect& rArea, const Rect& rUv, Color32 rTint) {
    // Indices count from the vertices already present: after 4 of them, the quad uses 4, 5, 6 and
    // 6, 7, 4.
    const int first = static_cast<int>(Vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        Vertices.push_back({Vec3(rArea.At(corner), 0), rUv.At(corner), rTint});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

} // namespace Orvane
