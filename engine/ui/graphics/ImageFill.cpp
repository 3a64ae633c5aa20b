/*
 * Crops a finished mesh to a share of an area by cutting its triangles along straight lines. A
 * straight fill needs one half plane; a radial one needs two, or two separate cuts once it passes
 * half a turn. Positions and texture coordinates are interpolated together, so the remaining
 * picture does not shift.
 */
#include "engine/ui/graphics/ImageFill.h"

#include <numbers>
#include <span>

namespace Orvane {
namespace {

/// The side of a line that its normal points to.
struct HalfPlane {
    // Positive on the kept side, zero on the line. It is a true distance only for a normal of
    // length 1, as used here.
    float Depth(const Vertex& rVertex) const { return glm::dot(Vec2(rVertex.Position) - Point, Normal); }

    Vec2 Point;
    Vec2 Normal;
};

// Walks the edges, the last one leading back to the first corner. Corners on the kept side stay,
// and each edge that crosses the line adds its crossing point. No corners in gives none out.
std::vector<Vertex> CutPolygon(const std::vector<Vertex>& rCorners, const HalfPlane& rKept) {
    std::vector<Vertex> kept;
    for (size_t index = 0; index < rCorners.size(); ++index) {
        const Vertex& from = rCorners[index];
        const Vertex& to = rCorners[(index + 1) % rCorners.size()];
        if (rKept.Depth(from) > 0)
            kept.push_back(from);
        if ((rKept.Depth(from) > 0) != (rKept.Depth(to) > 0)) {
            // Depths of 2 and -6 cross at share 0.25. The depths differ here, so the division is
            // sound. The tint comes from one end, which suits quads of a single colour.
            const float share = InverseLerp(rKept.Depth(from), rKept.Depth(to), 0);
            kept.push_back({Lerp(from.Position, to.Position, share), Lerp(from.Uv, to.Uv, share), from.Tint});
        }
    }
    return kept;
}

/// Adds what of the source lies in all the half planes.
void AddCut(Mesh& rResult, const Mesh& rSource, std::initializer_list<HalfPlane> rKept) {
    for (size_t first = 0; first < rSource.Indices.size(); first += 3) {
        std::vector<Vertex> corners;
        for (const int index : std::span(rSource.Indices).subspan(first, 3))
            corners.push_back(rSource.Vertices[index]);
        for (const HalfPlane& plane : rKept)
            corners = CutPolygon(corners, plane);
        const int base = static_cast<int>(rResult.Vertices.size());
        rResult.Vertices.insert(rResult.Vertices.end(), corners.begin(), corners.end());
        // Cutting a triangle leaves a convex shape, so a fan from its first corner fills it: four
        // corners give (0, 1, 2) and (0, 2, 3). Fewer than three add no triangle.
        for (int corner = 2; corner < static_cast<int>(corners.size()); ++corner)
            rResult.AddTriangle(base, base + corner - 1, base + corner);
    }
}

/// fTurn is 1 for clockwise and -1 for anticlockwise. Each half of the dial is convex, so two lines bound it.
void AddSector(Mesh& rResult, const Mesh& rSource, Vec2 rCentre, float fTurn, float fAmount) {
    const float angle = fAmount * 2 * std::numbers::pi_v<float>;
    const HalfPlane firstHalf{rCentre, {fTurn, 0}};
    // The hand points to (fTurn * sin, cos) and this normal stands at right angles to it, towards
    // the part already swept. At 0.25 clockwise it is (0, 1), which with the right half leaves the
    // upper right quarter.
    const HalfPlane behindHand{rCentre, {-fTurn * std::cos(angle), std::sin(angle)}};
    if (fAmount <= 0.5f) {
        AddCut(rResult, rSource, {firstHalf, behindHand});
    } else {
        // Past half a turn the sector may no longer be convex, so the first half is added whole
        // and the second is cut by the hand. At 0.75 clockwise that gives the right half and the
        // lower left quarter.
        AddCut(rResult, rSource, {firstHalf});
        AddCut(rResult, rSource, {{rCentre, -firstHalf.Normal}, behindHand});
    }
}

} // namespace

void CutToFill(Mesh& rMesh, const Rect& rArea, FillMethod nMethod, float fAmount) {
    if (fAmount >= 1)
        return;
    // Empties the mesh before the check below, so an amount of 0 shows nothing, while a full one
    // has already returned untouched.
    const Mesh whole = std::exchange(rMesh, {});
    if (fAmount <= 0)
        return;
    switch (nMethod) {
    // The normal points back to where the fill starts: 0.25 of an area 200 wide keeps the first 50
    // units. The coordinate along the line has no effect, so 0 will do.
    case FillMethod::FromLeft: return AddCut(rMesh, whole, {{rArea.At({fAmount, 0}), {-1, 0}}});
    case FillMethod::FromRight: return AddCut(rMesh, whole, {{rArea.At({1 - fAmount, 0}), {1, 0}}});
    case FillMethod::FromBottom: return AddCut(rMesh, whole, {{rArea.At({0, fAmount}), {0, -1}}});
    case FillMethod::FromTop: return AddCut(rMesh, whole, {{rArea.At({0, 1 - fAmount}), {0, 1}}});
    case FillMethod::Clockwise: return AddSector(rMesh, whole, rArea.Center(), 1, fAmount);
    case FillMethod::Anticlockwise: return AddSector(rMesh, whole, rArea.Center(), -1, fAmount);
    }
}

} // namespace Orvane
