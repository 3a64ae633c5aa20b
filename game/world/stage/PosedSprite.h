#pragma once

#include "engine/render/SpriteRenderer.h"
#include "ui/GameNamespace.h"

namespace Game {

/// A sprite that an animator can make hop, lean and stretch about its feet. The pose is only drawn: the object, its
/// bounds, its touch area and its place among its neighbours stay on the ground.
class PosedSprite : public SpriteRenderer {
public:
    static void Describe(TypeBuilder<PosedSprite>& rType);

    void Draw(DrawList& rList, const Camera& rCamera) override;

    /// In world units.
    float Lift = 0;
    /// In degrees, anticlockwise.
    float Lean = 0;
    Vec2 Stretch{1};
};

} // namespace Game
