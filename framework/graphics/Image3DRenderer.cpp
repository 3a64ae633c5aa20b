/*
 * Puts a sprite, its layout and its colour into the material and mesh that the base class manages.
 * RebuildSprite runs the base's two rebuild steps, which call back into FillMaterial and FillMesh
 * here. The size setters change only the layout's Width and Height.
 */
#include "framework/graphics/Image3DRenderer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {

void Image3DRenderer::Describe(TypeBuilder<Image3DRenderer>& rType) {
    rType.Field("Sprite", &Image3DRenderer::Sprite)
        .Field("ImageLayout", &Image3DRenderer::ImageLayout)
        .Field("ImageColor", &Image3DRenderer::ImageColor);
}

void Image3DRenderer::RebuildSprite() {
    RebuildMaterial();
    RebuildGemotry();
}

void Image3DRenderer::SetSpriteNativeSize() {
    if (Sprite)
        SetSize(Sprite->Area().Size);
}

void Image3DRenderer::ScaleToSide(int nAxis, float fValue) {
    if (!Sprite)
        return;
    // With IsPreserveAspect, a 200 by 100 sprite scaled to 50 on axis 0 becomes 50 by 25. Without
    // it, a value of 1 or more changes nothing.
    if (fValue < 1)
        SetSize(Vec2(1));
    else if (ImageLayout.IsPreserveAspect)
        SetSize(Sprite->Area().Size / Sprite->Area().Size[nAxis] * fValue);
}

void Image3DRenderer::SetSize(Vec2 rSize) {
    ImageLayout.Width = rSize.x;
    ImageLayout.Height = rSize.y;
}

void Image3DRenderer::DestroyCustom() {
    Layout3DRenderer::DestroyCustom();
    if (Mat)
        Mat->SetMainTexture(nullptr);
}

void Image3DRenderer::FillMaterial(Material& rMat) const {
    rMat.SetMainColor(ImageColor);
    if (Sprite)
        rMat.SetMainTexture(Sprite->GetTexture());
}

void Image3DRenderer::FillMesh(Mesh& rMesh) {
    // Must come first: it refills the vertices that the next two calls copy out.
    ImageLayout.GenerateSprite(Sprite);
    ImageLayout.SetMeshVertices(rMesh);
    ImageLayout.SetMeshIndices(rMesh);
}

} // namespace Orvane::Framework
