#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Sorts the renderers of its object and of the objects below it as one: by its order and by its object's place along
/// the camera's sort axis, and among themselves by their own orders. So a figure made of several pictures is drawn
/// whole, in front of or behind its neighbours.
class SortingGroup : public Component {
public:
    static void Describe(TypeBuilder<SortingGroup>& rType);

    int SortingOrder = 0;
    /// Where the figure meets the ground, from its object's position in world units. Its object's own scale leaves it
    /// be, so that a figure that squashes does not slip in front of its neighbour and back.
    Vec3 Foot{0};

    /// Further back along the camera's sort axis is smaller.
    float DepthAlong(Vec3 rAxis) const;
};

} // namespace Orvane
