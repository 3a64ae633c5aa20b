/*
 * Turns meshes into world-space triangles and sorts them into batches. Begin sets the view and
 * must come before the meshes; Append then transforms, culls, picks a batch and clips, in that
 * order. Meshes are appended back to front, since what comes later may lie on top. mTransformed
 * carries the vertices from Transform to Append.
 */
#include "engine/render/DrawList.h"

#include "engine/base/Errors.h"
#include "engine/render/Clipping.h"

#include <limits>

namespace Orvane {
namespace {

bool Overlap(const Rect& rFirst, const Rect& rSecond) {
    return !rFirst.Intersection(rSecond).IsEmpty();
}

bool Encloses(const Rect& rOuter, const Rect& rInner) {
    return glm::all(glm::lessThanEqual(rOuter.Min, rInner.Min)) &&
           glm::all(glm::lessThanEqual(rInner.Max(), rOuter.Max()));
}

void CheckIndices(const Mesh& rMesh) {
    // Append uses the indices to read mTransformed without a check of its own, so a bad one has to
    // be caught here.
    const auto isVertex = [&](int nIndex) { return nIndex >= 0 && nIndex < std::ssize(rMesh.Vertices); };
    if (rMesh.Indices.size() % 3 != 0 || !std::ranges::all_of(rMesh.Indices, isVertex))
        throw ArgumentError("The mesh's indices do not name triangles of its {0} vertices.", rMesh.Vertices.size());
}

} // namespace

void DrawList::Begin(const Rect& rView, float fPixelsPerUnit) {
    mView = rView;
    mPixelsPerUnit = fPixelsPerUnit;
    mBatchCount = 0;
    // Clearing keeps the vectors' storage for the next view, while resetting the pointers stops
    // spare batches from holding on to textures and materials.
    for (Batch& batch : mBatches) {
        batch.Picture.reset();
        batch.Look.reset();
        batch.Triangles.clear();
        batch.Covered.clear();
    }
}

void DrawList::Append(const Mesh& rMesh, const Mat4& rToWorld, const Paint& rPaint) {
    const Ptr<Material>& look = rPaint.Look ? rPaint.Look : mDefaultLook;
    // Alpha is tested after rounding to a byte, so a tint of 0.001 counts as invisible too.
    const Color32 tint = Color32::From(rPaint.Tint * look->MainColor());
    if (rMesh.Indices.empty() || tint.A == 0)
        return;
    CheckIndices(rMesh);

    const Vec3 offset = rPaint.SnapToPixels ? SnapOffset(rToWorld[3]) : Vec3(0);
    const Rect bounds = Transform(rMesh, rToWorld, offset, tint);
    // Only the visible part counts for overlaps, so what is clipped away or off the view does not
    // keep meshes out of a batch.
    const Rect visible = bounds.Intersection(rPaint.Clip ? rPaint.Clip->Intersection(mView) : mView);
    if (visible.IsEmpty())
        return;

    const Ptr<Texture>& picture = rPaint.Picture ? rPaint.Picture : look->MainTexture();
    std::vector<Vertex>& triangles = BatchFor(picture ? picture : mWhite, look, visible).Triangles;
    // The batch may already hold other meshes with other clips; clipping starts here and leaves
    // them alone.
    const size_t first = triangles.size();
    for (const int index : rMesh.Indices)
        triangles.push_back(mTransformed[index]);
    // A mesh wholly inside its clip skips the cutting. The view itself cuts nothing.
    if (rPaint.Clip && !Encloses(*rPaint.Clip, bounds))
        ClipTriangles(triangles, first, *rPaint.Clip);
}

Vec3 DrawList::SnapOffset(Vec2 rOrigin) const {
    // At 100 pixels per unit and a view starting at 0, an origin of 1.234 lies at pixel 123.4 and
    // is moved by -0.004 units.
    const Vec2 pixel = (rOrigin - mView.Min) * mPixelsPerUnit;
    return {(glm::round(pixel) - pixel) / mPixelsPerUnit, 0};
}

/// Fills mTransformed and returns its bounds.
Rect DrawList::Transform(const Mesh& rMesh, const Mat4& rToWorld, Vec3 rOffset, Color32 rTint) {
    // The bounds start inside out, so the first vertex sets both corners. Append has ruled out a
    // mesh without vertices by then.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    mTransformed.clear();
    for (const Vertex& vertex : rMesh.Vertices) {
        const Vec3 position = TransformPoint(rToWorld, vertex.Position) + rOffset;
        mTransformed.push_back({position, vertex.Uv, (vertex.Tint * rTint).Premultiplied()});
        low = glm::min(low, Vec2(position));
        high = glm::max(high, Vec2(position));
    }
    return {low, high - low};
}

Batch& DrawList::BatchFor(const Ptr<Texture>& rPicture, const Ptr<Material>& rLook, const Rect& rBounds) {
    // The earliest batch that will do leaves the most room for whatever has to lie on top of this mesh.
    size_t chosen = mBatchCount;
    // Searches from the newest batch back and stops at the first that overlaps the mesh, since
    // going further would put the mesh beneath it. The match is tested before the overlap because
    // joining the overlapping batch itself is fine: its triangles are drawn in order. After
    // batches A and B, another mesh of A's kind joins A unless it touches B.
    for (size_t index = mBatchCount; index-- > 0;) {
        const Batch& batch = mBatches[index];
        if (batch.Picture == rPicture && batch.Look->DrawsLike(*rLook))
            chosen = index;
        if (std::ranges::any_of(batch.Covered, [&](const Rect& rCovered) { return Overlap(rCovered, rBounds); }))
            break;
    }
    if (chosen == mBatchCount) {
        // Grows the vector only when no spare batch is left. Growing may move the batches, so a
        // returned reference holds only until the next call.
        mBatches.resize(std::max(mBatches.size(), ++mBatchCount));
        mBatches[chosen].Picture = rPicture;
        mBatches[chosen].Look = rLook;
    }
    mBatches[chosen].Covered.push_back(rBounds);
    return mBatches[chosen];
}

} // namespace Orvane
