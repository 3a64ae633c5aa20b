/*
 * Gives the owner a mesh renderer with a material and a new mesh when the component wakes, and
 * refills them on request. Subclasses supply the contents through FillMaterial and FillMesh. The
 * material step has to run first, because it finds or adds the mesh renderer that the geometry
 * step uses.
 */
#include "framework/graphics/Layout3DRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::Framework {

void Layout3DRenderer::Describe(TypeBuilder<Layout3DRenderer>& rType) {
    rType.Field("Mat", &Layout3DRenderer::Mat);
}

void Layout3DRenderer::AwakeCustom() {
    CreateMaterial();
    CreateGeometry();
}

void Layout3DRenderer::DestroyCustom() {
    if (mMeshRenderer)
        mMeshRenderer->Shape = nullptr;
}

void Layout3DRenderer::CreateMaterial() {
    mMeshRenderer = Owner()->GetOrAddComponent<MeshRenderer>();
    RebuildMaterial();
}

void Layout3DRenderer::CreateGeometry() {
    mMeshRenderer->Shape = std::make_shared<Mesh>();
    RebuildGemotry();
}

void Layout3DRenderer::RebuildMaterial() {
    // Assigned on each rebuild, so a Mat that was replaced or set to null since the last one takes
    // effect.
    mMeshRenderer->Look = Mat;
    if (Mat)
        FillMaterial(*Mat);
}

void Layout3DRenderer::RebuildGemotry() {
    FillMesh(Deref(mMeshRenderer->Shape));
}

} // namespace Orvane::Framework
