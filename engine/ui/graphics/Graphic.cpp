/*
 * Caches a mesh, draws it and tests touches against its rectangle. Setters and rectangle changes
 * only mark the mesh dirty; the next call of CurrentMesh rebuilds it, however many changes came
 * before. Material, tint, clip and distortion are handed over at drawing time, so changing them
 * needs no rebuild.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace Orvane {

void Graphic::Describe(TypeBuilder<Graphic>& rType) {
    rType.Property("Color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("Material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Property("TakesTouches", &Graphic::TakesTouches)
        .Property("TouchMargin", &Graphic::TouchMargin);
}

const Mesh& Graphic::CurrentMesh() {
    // The flag is cleared before the work, so a mark made while filling leads to another rebuild
    // on the next call.
    if (std::exchange(mIsMeshDirty, false)) {
        mMesh.Clear();
        FillMesh(mMesh);
        // Each effect works on the result of the one before it, so their order matters.
        for (const Handle<MeshEffect>& effect : Owner()->GetComponents<MeshEffect>())
            if (effect->IsActiveAndEnabled())
                effect->ModifyMesh(mMesh);
    }
    return mMesh;
}

void Graphic::Draw(DrawList& rList, const DrawState& rState) {
    const Mesh& mesh = CurrentMesh();
    // A veil that has faded out would still cost a screenful of blending.
    const bool isClear = std::ranges::all_of(mesh.Vertices, [](const Vertex& rVertex) { return rVertex.Tint.A == 0; });
    // Looks only at the alpha of the vertices; a tint in rState that is fully clear does not skip
    // the drawing.
    if (!mesh.Indices.empty() && !isClear)
        rList.Append(mesh, rState.Distortion * Owner()->LocalToWorld(),
                     {MeshTexture(), mMaterial, rState.Tint, rState.Clip, SnapsToPixels()});
}

bool Graphic::CatchesTouch(Vec2 rWorldPoint) const {
    if (!TakesTouches)
        return false;
    const Mat4 toLocal = Owner()->WorldToLocal();
    const Rect& rect = GetRect().LocalRect();
    // A margin of 10 turns a 40 by 40 rectangle into 60 by 60, moving the corner by -10 and adding
    // 20 to the size.
    const Rect area{rect.Min - TouchMargin, rect.Size + 2 * TouchMargin};
    // An all-zero matrix holds no usable position, so nothing is caught. The point takes the
    // object's own depth before it is transformed.
    return toLocal != Mat4(0) && area.Contains(TransformPoint(toLocal, Vec3(rWorldPoint, Owner()->Position().z)));
}

void Graphic::MarkShapeDirty() {
    MarkMeshDirty();
    MarkLayoutDirty();
}

} // namespace Orvane
