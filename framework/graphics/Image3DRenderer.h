#pragma once

#include "framework/graphics/ImageLayout.h"
#include "framework/graphics/Layout3DRenderer.h"

namespace Orvane::Framework {

/// A sprite, simple, sliced, tiled or filled, as a mesh in the scene. Only RebuildSprite shows a change.
class Image3DRenderer : public Layout3DRenderer {
public:
    static void Describe(TypeBuilder<Image3DRenderer>& rType);

    void RebuildSprite();
    void SetSpriteNativeSize();
    void SetSpriteFillOrgin(int nIndex) { ImageLayout.FillOrigin = nIndex; }
    /// With IsPreserveAspect, set one side and make the other follow. A value below 1 makes both sides 1 in any case.
    void AspectRatioSprite_Width(float fValue) { ScaleToSide(0, fValue); }
    void AspectRatioSprite_Height(float fValue) { ScaleToSide(1, fValue); }
    bool HasBorder() const { return Sprite && Sprite->HasBorder(); }

    Ptr<Orvane::Sprite> Sprite;
    Framework::ImageLayout ImageLayout;
    Color ImageColor = Color::White;

private:
    void DestroyCustom() override;
    void FillMaterial(Material& rMat) const override;
    void FillMesh(Mesh& rMesh) override;
    void ScaleToSide(int nAxis, float fValue);
    void SetSize(Vec2 rSize);
};

} // namespace Orvane::Framework
