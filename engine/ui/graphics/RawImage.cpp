/*
 * Fills the mesh with one tinted quad that shows the whole texture over the whole rectangle, or
 * leaves it without one.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace Orvane {

void RawImage::Describe(TypeBuilder<RawImage>& rType) {
    rType.Property("Texture", &RawImage::GetTexture, &RawImage::SetTexture);
}

void RawImage::FillMesh(Mesh& rMesh) {
    if (mTexture)
        rMesh.AddQuad(GetRect().LocalRect(), {Vec2(0), Vec2(1)}, Color32::From(GetColor()));
}

} // namespace Orvane
