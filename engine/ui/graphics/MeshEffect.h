#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Rewrites the mesh of the graphic on its object each time that is made. Effects apply in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& rMesh) = 0;

protected:
    void OnEnable() override { MarkMeshDirty(); }
    void OnDisable() override { MarkMeshDirty(); }
    void MarkMeshDirty() const;

    template <class T>
    void AssignForMesh(T& rSetting, const T& rValue) {
        if (std::exchange(rSetting, rValue) != rValue)
            MarkMeshDirty();
    }
};

} // namespace Orvane
