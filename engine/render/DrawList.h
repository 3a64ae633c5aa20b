#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <span>

namespace Orvane {

/// How a mesh is drawn.
struct Paint {
    Ptr<Texture> Picture; ///< none: the material's main texture, or plain white
    Ptr<Material> Look;   ///< none: the default material
    Color Tint = Color::White;
    std::optional<Rect> Clip; ///< in world units
    /// Moves the mesh's origin to the nearest pixel corner, which keeps text sharp.
    bool SnapToPixels = false;
};

/// Triangles that one draw call draws.
struct Batch {
    Ptr<Texture> Picture;
    Ptr<Material> Look;
    std::vector<Vertex> Triangles; ///< three vertices each, in world units, with premultiplied tints
    std::vector<Rect> Covered;     ///< the bounds of each mesh among them
};

/// What one camera sees, back to front, in as few batches as give the same picture: a mesh joins an earlier batch
/// of its kind unless it overlaps something drawn since. Clipping cuts the triangles, so it splits no batch.
class DrawList {
public:
    /// Empties the list for a view of that part of the world.
    void Begin(const Rect& rView, float fPixelsPerUnit);
    void Append(const Mesh& rMesh, const Mat4& rToWorld, const Paint& rPaint);

    const Rect& View() const { return mView; }
    std::span<const Batch> Batches() const { return std::span(mBatches).first(mBatchCount); }

private:
    Vec3 SnapOffset(Vec2 rOrigin) const;
    Rect Transform(const Mesh& rMesh, const Mat4& rToWorld, Vec3 rOffset, Color32 rTint);
    Batch& BatchFor(const Ptr<Texture>& rPicture, const Ptr<Material>& rLook, const Rect& rBounds);

    Rect mView;
    float mPixelsPerUnit = 1;
    /// Batches past the count are kept for their storage.
    std::vector<Batch> mBatches;
    size_t mBatchCount = 0;
    std::vector<Vertex> mTransformed;
    Ptr<Material> mDefaultLook = std::make_shared<Material>();
    Ptr<Texture> mWhite = std::make_shared<Texture>(Bitmap(1, 1, Color32::White));
};

} // namespace Orvane
