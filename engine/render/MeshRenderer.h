#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Orvane {

/// Shows a mesh, in the object's own space, with its material's main texture and colour.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& rType);

    Ptr<Mesh> Shape;
    /// None: plain white.
    Ptr<Material> Look;

    void Draw(DrawList& rList, const Camera& rCamera) override;
};

} // namespace Orvane
