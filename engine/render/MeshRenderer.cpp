/*
 * Hands a mesh and its material to the draw list with the object's transform, or nothing when no
 * mesh is set.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& rType) {
    rType.Field("Mesh", &MeshRenderer::Shape).Field("Material", &MeshRenderer::Look);
}

void MeshRenderer::Draw(DrawList& rList, const Camera&) {
    if (Shape)
        rList.Append(*Shape, Owner()->LocalToWorld(), {.Look = Look});
}

} // namespace Orvane
