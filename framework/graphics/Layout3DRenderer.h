#pragma once

#include "core/util/TEditorUpdateMB.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Orvane::Framework {

/// Base of the components that stand a layout among the scene's objects, through a mesh renderer on their own.
/// They build when they wake; after that, whoever changes a layout asks for the rebuild.
class Layout3DRenderer : public Core::TEditorUpdateMB {
public:
    static void Describe(TypeBuilder<Layout3DRenderer>& rType);

    void RebuildMaterial();
    void RebuildGemotry();

    /// Used as it is, so renderers that share one all show the values set last.
    Ptr<Material> Mat;

protected:
    void AwakeCustom() override;
    void DestroyCustom() override;

    virtual void FillMaterial(Material& rMat) const = 0;
    virtual void FillMesh(Mesh& rMesh) = 0;

private:
    void CreateMaterial();
    void CreateGeometry();

    Handle<MeshRenderer> mMeshRenderer;
};

} // namespace Orvane::Framework
