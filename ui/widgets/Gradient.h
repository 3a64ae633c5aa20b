#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace Orvane::UI {

/// Replaces its graphic's colour by one that runs from top to bottom. A mesh without height gets the bottom colour.
class Gradient : public MeshEffect {
public:
    static void Describe(TypeBuilder<Gradient>& rType);

    Color TopColor() const { return mTopColor.ToColor(); }
    void SetTopColor(Color rColor) { AssignForMesh(mTopColor, Color32::From(rColor)); }
    Color BottomColor() const { return mBottomColor.ToColor(); }
    void SetBottomColor(Color rColor) { AssignForMesh(mBottomColor, Color32::From(rColor)); }

    void ModifyMesh(Mesh& rMesh) override;

private:
    Color32 mTopColor = Color32::White;
    Color32 mBottomColor{0, 0, 0, Color32::Full};
};

} // namespace Orvane::UI
