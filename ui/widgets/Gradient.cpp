/*
 * Tints each vertex by its height between the lowest and the highest vertex of the mesh, blending
 * from the bottom colour to the top one.
 */
#include "ui/widgets/Gradient.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void Gradient::Describe(TypeBuilder<Gradient>& rType) {
    rType.Property("TopColor", &Gradient::TopColor, &Gradient::SetTopColor)
        .Property("BottomColor", &Gradient::BottomColor, &Gradient::SetBottomColor);
}

void Gradient::ModifyMesh(Mesh& rMesh) {
    // The search for the lowest and highest vertex needs at least one.
    if (!IsActiveAndEnabled() || rMesh.Vertices.empty())
        return;
    const auto [lowest, highest] =
        std::ranges::minmax(rMesh.Vertices, {}, [](const Vertex& rVertex) { return rVertex.Position.y; });
    for (Vertex& vertex : rMesh.Vertices) {
        const float height = InverseLerp(lowest.Position.y, highest.Position.y, vertex.Position.y);
        for (const auto channel : {&Color32::R, &Color32::G, &Color32::B, &Color32::A}) {
            const float bottom = mBottomColor.*channel;
            const float top = mTopColor.*channel;
            // Overwrites the old tint, alpha included, and drops the fraction: for heights 0 to
            // 20, a vertex at 5 gives 0.25, and a channel from 0 to 255 becomes 63.
            vertex.Tint.*channel = static_cast<std::uint8_t>(bottom + (top - bottom) * height);
        }
    }
}

} // namespace Orvane::UI
