#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Orvane {

/// Shows a texture, stretched; nothing while it has none.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& rType);

    const Ptr<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(Ptr<Texture> rTexture) { AssignForMesh(mTexture, std::move(rTexture)); }

private:
    void FillMesh(Mesh& rMesh) override;
    Ptr<Texture> MeshTexture() const override { return mTexture; }

    Ptr<Texture> mTexture;
};

} // namespace Orvane
