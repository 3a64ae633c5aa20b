/*
 * Passes an effect's change on to its object's graphic, if there is one.
 */
#include "engine/ui/graphics/MeshEffect.h"

#include "engine/ui/graphics/Graphic.h"

namespace Orvane {

void MeshEffect::MarkMeshDirty() const {
    if (Graphic* graphic = Owner() ? Owner()->FindComponent<Graphic>() : nullptr)
        graphic->MarkMeshDirty();
}

} // namespace Orvane
