/*
 * Clips triangles against a rectangle one edge at a time: each triangle becomes a polygon, each
 * edge cuts what the one before left, and the rest is split into triangles again. Position,
 * texture coordinates and tint are all interpolated at the cuts.
 */
#include "engine/render/Clipping.h"

namespace Orvane {
namespace {

Vertex Between(const Vertex& rFrom, const Vertex& rTo, float fFraction) {
    return {glm::mix(rFrom.Position, rTo.Position, fFraction), glm::mix(rFrom.Uv, rTo.Uv, fFraction),
            Color32::From(Lerp(rFrom.Tint.ToColor(), rTo.Tint.ToColor(), fFraction))};
}

/// One side of the rectangle.
struct Edge {
    int Axis;
    float Position;
    float Inwards;

    // Zero on the edge, positive inside and negative outside, whichever side this is.
    float DepthOf(const Vertex& rVertex) const { return (rVertex.Position[Axis] - Position) * Inwards; }
};

void CutPolygon(const std::vector<Vertex>& rPolygon, const Edge& rEdge, std::vector<Vertex>& rInside) {
    rInside.clear();
    for (size_t index = 0; index < rPolygon.size(); ++index) {
        // Each corner is taken with the next, the last with the first. An empty polygon never
        // enters the loop, so the remainder is never taken by zero.
        const Vertex& from = rPolygon[index];
        const Vertex& to = rPolygon[(index + 1) % rPolygon.size()];
        const float fromDepth = rEdge.DepthOf(from);
        const float toDepth = rEdge.DepthOf(to);
        if (fromDepth >= 0)
            rInside.push_back(from);
        // The signs differ here, so the divisor cannot be zero. Depths of 3 and -1 put the new
        // corner 3 / 4 of the way along.
        if ((fromDepth >= 0) != (toDepth >= 0))
            rInside.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

} // namespace

void ClipTriangles(std::vector<Vertex>& rTriangles, size_t nFirst, const Rect& rClip) {
    const Edge edges[] = {{0, rClip.Min.x, 1}, {0, rClip.Max().x, -1}, {1, rClip.Min.y, 1}, {1, rClip.Max().y, -1}};
    // The results go back into the same vector, so the input has to be copied out first.
    const std::vector<Vertex> whole(rTriangles.begin() + static_cast<std::ptrdiff_t>(nFirst), rTriangles.end());
    rTriangles.resize(nFirst);

    std::vector<Vertex> polygon;
    std::vector<Vertex> inside;
    for (auto triangle = whole.begin(); triangle != whole.end(); triangle += 3) {
        polygon.assign(triangle, triangle + 3);
        for (const Edge& edge : edges) {
            CutPolygon(polygon, edge, inside);
            polygon.swap(inside);
        }
        // Cutting a triangle by straight edges leaves it convex, so a fan from corner 0 covers it:
        // 5 corners give 3 triangles, and an empty polygon gives none.
        for (size_t corner = 2; corner < polygon.size(); ++corner)
            rTriangles.insert(rTriangles.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
    }
}

} // namespace Orvane
