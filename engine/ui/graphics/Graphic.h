#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/UiComponent.h"

namespace Orvane {

class Material;
class Texture;

/// Base of what a canvas draws: a mesh over its object's rectangle, made again only after a change.
class Graphic : public UiComponent {
public:
    static void Describe(TypeBuilder<Graphic>& rType);

    Color GetColor() const { return mColor; }
    void SetColor(Color rColor) { AssignForMesh(mColor, rColor); }
    /// None: the default look.
    const Ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(Ptr<Material> rMaterial) { mMaterial = std::move(rMaterial); }

    /// In its object's space, mesh effects applied.
    const Mesh& CurrentMesh();
    void MarkMeshDirty() { mIsMeshDirty = true; }

    void Draw(DrawList& rList, const DrawState& rState) override;
    bool CatchesTouch(Vec2 rWorldPoint) const override;
    void OnRectChanged() override { MarkMeshDirty(); }

    /// Whether touches on its rectangle stop here, to go to the nearest handler on its object or above.
    bool TakesTouches = true;
    /// Widens the touchable area on every side, for a small picture.
    float TouchMargin = 0;

protected:
    /// Adds its triangles, in its colour, to an empty mesh.
    virtual void FillMesh(Mesh& rMesh) = 0;
    virtual Ptr<Texture> MeshTexture() const { return nullptr; }
    virtual bool SnapsToPixels() const { return false; }

    template <class T>
    void AssignForMesh(T& rSetting, T rValue) {
        if (Assign(rSetting, std::move(rValue)))
            MarkMeshDirty();
    }

    /// Stores a setting that changes its preferred size as well as its mesh.
    template <class T>
    void AssignForShape(T& rSetting, T rValue) {
        if (Assign(rSetting, std::move(rValue)))
            MarkShapeDirty();
    }

    void MarkShapeDirty();

private:
    Color mColor = Color::White;
    Ptr<Material> mMaterial;
    Mesh mMesh;
    bool mIsMeshDirty = true;
};

} // namespace Orvane
