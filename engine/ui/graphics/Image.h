#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Orvane {

class Sprite;

enum class ImageType {
    Simple, ///< the sprite, stretched
    Sliced, ///< as Simple, but the sprite's border keeps its size
    Filled, ///< a share of what Sliced shows
    Solid,  ///< no sprite, only the colour
};

/// Where a filled image grows from. The radial ones sweep from twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Shows a sprite. While it has none it shows nothing, but still takes touches.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Image>& rType);

    const Ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(Ptr<Sprite> rSprite) { AssignForShape(mSprite, std::move(rSprite)); }
    ImageType GetImageType() const { return mType; }
    void SetImageType(ImageType nType) { AssignForShape(mType, nType); }
    /// Whether the sprite keeps its proportions inside the rectangle.
    bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool bPreserve) { AssignForMesh(mPreserveAspect, bPreserve); }
    /// Scales a sliced sprite's border, for rounder or tighter corners.
    float BorderScale() const { return mBorderScale; }
    void SetBorderScale(float fScale) { AssignForShape(mBorderScale, fScale); }
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod nMethod) { AssignForMesh(mFillMethod, nMethod); }
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float fAmount) { AssignForMesh(mFillAmount, fAmount > 0 ? std::min(fAmount, 1.0f) : 0.0f); }

    /// Gives its rectangle the sprite's own size; nothing without a sprite.
    void SetNativeSize();
    LayoutSize Measure(Axis nAxis) const override;

private:
    void FillMesh(Mesh& rMesh) override;
    Ptr<Texture> MeshTexture() const override;

    bool IsSliced() const;
    Rect PictureArea() const;
    void AddSlices(Mesh& rMesh, const Rect& rArea) const;

    Ptr<Sprite> mSprite;
    ImageType mType = ImageType::Sliced;
    bool mPreserveAspect = false;
    float mBorderScale = 1;
    FillMethod mFillMethod = FillMethod::FromLeft;
    float mFillAmount = 1;
};

} // namespace Orvane
