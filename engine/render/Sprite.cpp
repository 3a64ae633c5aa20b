/*
 * Turns a sprite's pixel area, pivot and border into world bounds and texture coordinates; the
 * bounds depend on the texture's density, the coordinates do not.
 */
#include "engine/render/Sprite.h"

namespace Orvane {

Sprite::Sprite(const Ptr<Texture>& rTexture) : Sprite(rTexture, {Vec2(0), Deref(rTexture).Size()}) {}

Sprite::Sprite(Ptr<Texture> rTexture, const Rect& rArea, Vec2 rPivot, Vec4 rBorder, Silhouette rShape)
    : mTexture(std::move(rTexture)), mArea(rArea), mPivot(rPivot), mBorder(rBorder), mShape(std::move(rShape)) {
    SetName(Deref(mTexture).Name());
}

Rect Sprite::Bounds() const {
    // At density 1, 256 x 128 pixels become 2 x 1 units, and a centre pivot puts the lower left
    // corner at (-1, -0.5).
    const Vec2 size = mArea.Size / PixelsPerUnit();
    return {-mPivot * size, size};
}

Rect Sprite::OuterUv() const {
    return {mArea.Min / mTexture->Size(), mArea.Size / mTexture->Size()};
}

Rect Sprite::InnerUv() const {
    const Vec2 low(mBorder.x, mBorder.y);
    const Vec2 high(mBorder.z, mBorder.w);
    return {(mArea.Min + low) / mTexture->Size(), (mArea.Size - low - high) / mTexture->Size()};
}

} // namespace Orvane
