#pragma once

#include "engine/ui/graphics/MeshEffect.h"

#include <span>

namespace Orvane {

/// Draws a shifted copy of its graphic, in one colour, behind it.
class Shadow : public MeshEffect {
public:
    static void Describe(TypeBuilder<Shadow>& rType);

    Color EffectColor() const { return mColor; }
    void SetEffectColor(Color rColor) { AssignForMesh(mColor, rColor); }
    Vec2 EffectDistance() const { return mDistance; }
    void SetEffectDistance(Vec2 rDistance) { AssignForMesh(mDistance, rDistance); }
    /// Whether the copy fades with the graphic's own colour.
    bool UseGraphicAlpha() const { return mUseGraphicAlpha; }
    void SetUseGraphicAlpha(bool bUse) { AssignForMesh(mUseGraphicAlpha, bUse); }

    void ModifyMesh(Mesh& rMesh) override { AddCopiesBehind(rMesh, {&mDistance, 1}); }

protected:
    void AddCopiesBehind(Mesh& rMesh, std::span<const Vec2> rOffsets) const;

private:
    Color mColor = Color::Black.WithAlpha(0.5f);
    Vec2 mDistance{1, -1};
    bool mUseGraphicAlpha = true;
};

/// A shadow towards all four corners. A label's own OutlineWidth is rounder and cheaper.
class Outline : public Shadow {
public:
    void ModifyMesh(Mesh& rMesh) override;
};

} // namespace Orvane
