#pragma once

#include "engine/base/Ptr.h"
#include "engine/render/Silhouette.h"
#include "engine/render/Texture.h"

namespace Orvane {

/// The reference screen's 1280 units of height are the stage camera's 10 world units.
inline constexpr float ReferenceUnitsPerWorldUnit = 128;

/// A picture cut from a texture.
class Sprite : public Asset {
public:
    static constexpr Vec2 CentrePivot{0.5f, 0.5f};

    /// The whole texture, around its centre.
    explicit Sprite(const Ptr<Texture>& rTexture);
    /// rArea and rBorder are in the texture's pixels, counted from its bottom left corner.
    Sprite(Ptr<Texture> rTexture, const Rect& rArea, Vec2 rPivot = CentrePivot, Vec4 rBorder = Vec4(0),
           Silhouette rShape = {});

    const Ptr<Texture>& GetTexture() const { return mTexture; }
    const Rect& Area() const { return mArea; }
    /// The point that lies on the object's origin, as fractions of the size.
    Vec2 Pivot() const { return mPivot; }
    /// The edges that keep their size when the sprite is sliced: left, bottom, right, top.
    Vec4 Border() const { return mBorder; }
    bool HasBorder() const { return mBorder != Vec4(0); }
    /// Where the picture is solid.
    const Silhouette& Shape() const { return mShape; }
    float PixelsPerUnit() const { return ReferenceUnitsPerWorldUnit * mTexture->Density(); }

    /// The size and the border in reference units, whatever the texture's density.
    Vec2 NativeSize() const { return mArea.Size / mTexture->Density(); }
    Vec4 NativeBorder() const { return mBorder / mTexture->Density(); }
    /// What the sprite covers around its pivot, in world units.
    Rect Bounds() const;

    /// Texture coordinates of the whole sprite, and of what lies inside its border.
    Rect OuterUv() const;
    Rect InnerUv() const;

private:
    Ptr<Texture> mTexture;
    Rect mArea;
    Vec2 mPivot;
    Vec4 mBorder;
    Silhouette mShape;
};

} // namespace Orvane
