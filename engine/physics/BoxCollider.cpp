/*
 * Registers the collider's size and offset with reflection under their member names.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& rType) {
    rType.Field("Size", &BoxCollider::Size).Field("Offset", &BoxCollider::Offset);
}

} // namespace Orvane
