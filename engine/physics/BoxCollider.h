#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/ListedComponent.h"

namespace Orvane {

/// A rectangle, in its object's own space, that casts can meet.
class BoxCollider : public ListedComponent<BoxCollider> {
public:
    static void Describe(TypeBuilder<BoxCollider>& rType);

    Vec2 Size{1};
    /// Of its centre.
    Vec2 Offset{0};
};

} // namespace Orvane
