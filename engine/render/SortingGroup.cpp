/*
 * Gives a figure's depth as the negated projection of its foot on the sort axis: 3 along a unit
 * axis yields -3.
 */
#include "engine/render/SortingGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

void SortingGroup::Describe(TypeBuilder<SortingGroup>& rType) {
    rType.Field("SortingOrder", &SortingGroup::SortingOrder).Field("Foot", &SortingGroup::Foot);
}

float SortingGroup::DepthAlong(Vec3 rAxis) const {
    return -glm::dot(Owner()->Position() + Foot, rAxis);
}

} // namespace Orvane
