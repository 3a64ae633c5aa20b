#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Orvane {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& rType);

    Color Tint = Color::White;
    /// Scales the picture, and with it its bounds, but not the object's children.
    float Zoom = 1;
    /// Mirror the picture about its pivot, and leave the object's children alone.
    bool FlipX = false;
    bool FlipY = false;
    /// None: the default material.
    Ptr<Material> Look;

    const Ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(Ptr<Sprite> rSprite) { mSprite = std::move(rSprite); }

    /// The upright rectangle around the picture, in world units; without a sprite, the object's position.
    Rect Bounds() const;
    /// Whether the picture is solid at that point of the world, as far as its sprite's silhouette tells.
    bool IsSolidAt(Vec3 rPoint) const;

    void Draw(DrawList& rList, const Camera& rCamera) override;

protected:
    /// Draws the picture with rPose applied to it first, in the sprite's own space.
    void DrawPosed(DrawList& rList, const Mat4& rPose);

private:
    Mat4 SpriteToWorld() const;

    Ptr<Sprite> mSprite;
    Mesh mQuad;
};

} // namespace Orvane
