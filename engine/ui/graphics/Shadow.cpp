/*
 * Puts shifted copies of a mesh behind it, one for each offset; an outline is a shadow with four
 * offsets.
 */
#include "engine/ui/graphics/Shadow.h"

#include "engine/reflect/TypeBuilder.h"

#include <array>

namespace Orvane {

void Shadow::Describe(TypeBuilder<Shadow>& rType) {
    rType.Property("EffectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Property("EffectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .Property("UseGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Shadow::AddCopiesBehind(Mesh& rMesh, std::span<const Vec2> rOffsets) const {
    const Mesh original = rMesh;
    // Triangles draw in index order, so the copies' go in first and the original's last, on top.
    // The original vertices stay at the front, which keeps their old indices valid.
    rMesh.Indices.clear();
    for (const Vec2 offset : rOffsets) {
        // Must run before this copy's vertices are added: with 4 original vertices, index 2
        // becomes 6 in the first copy and 10 in the second.
        for (const int index : original.Indices)
            rMesh.Indices.push_back(index + static_cast<int>(rMesh.Vertices.size()));
        for (const Vertex& vertex : original.Vertices) {
            const float alpha = mColor.A * (mUseGraphicAlpha ? vertex.Tint.ToColor().A : 1);
            rMesh.Vertices.push_back(
                {vertex.Position + Vec3(offset, 0), vertex.Uv, Color32::From(mColor.WithAlpha(alpha))});
        }
    }
    rMesh.Indices.insert(rMesh.Indices.end(), original.Indices.begin(), original.Indices.end());
}

void Outline::ModifyMesh(Mesh& rMesh) {
    const Vec2 distance = EffectDistance();
    // A distance of (1, -1) is mirrored to (1, 1); negating both gives the other two corners.
    const Vec2 mirrored(distance.x, -distance.y);
    AddCopiesBehind(rMesh, std::array{distance, mirrored, -distance, -mirrored});
}

} // namespace Orvane
