/*
 * Draws a sprite as one textured quad and answers where it lies and whether a point hits it.
 * Drawing, bounds and hit test all go through SpriteToWorld, so they agree on zoom and flips; a
 * pose handed to DrawPosed moves only what is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>

namespace Orvane {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& rType) {
    rType.Field("Sprite", &SpriteRenderer::mSprite)
        .Field("Color", &SpriteRenderer::Tint)
        .Field("Zoom", &SpriteRenderer::Zoom)
        .Field("FlipX", &SpriteRenderer::FlipX)
        .Field("FlipY", &SpriteRenderer::FlipY)
        .Field("Material", &SpriteRenderer::Look);
}

Rect SpriteRenderer::Bounds() const {
    return (mSprite ? mSprite->Bounds() : Rect{}).Transformed(SpriteToWorld());
}

bool SpriteRenderer::IsSolidAt(Vec3 rPoint) const {
    if (!mSprite)
        return false;
    const Rect picture = mSprite->Bounds();
    // Undoing the whole transform, flips included, brings the point into the space of the sprite's
    // bounds, where it can be turned into fractions of the picture.
    const Vec2 local = TransformPoint(glm::inverse(SpriteToWorld()), rPoint);
    return mSprite->Shape().IsSolidAt((local - picture.Min) / picture.Size);
}

void SpriteRenderer::Draw(DrawList& rList, const Camera&) {
    DrawPosed(rList, Mat4(1));
}

void SpriteRenderer::DrawPosed(DrawList& rList, const Mat4& rPose) {
    if (!mSprite)
        return;
    mQuad.Clear();
    mQuad.AddQuad(mSprite->Bounds(), mSprite->OuterUv());
    rList.Append(mQuad, SpriteToWorld() * rPose, {.Picture = mSprite->GetTexture(), .Look = Look, .Tint = Tint});
}

Mat4 SpriteRenderer::SpriteToWorld() const {
    // A negative scale mirrors about the origin of the sprite's space, which is its pivot.
    return glm::scale(Owner()->LocalToWorld(), Vec3(FlipX ? -Zoom : Zoom, FlipY ? -Zoom : Zoom, 1));
}

} // namespace Orvane
