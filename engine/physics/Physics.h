#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layer.h"

#include <span>

namespace Orvane::Physics {

/// A box that slides through the world's x-y plane.
struct Box {
    Vec2 Center{0};
    Vec2 Size{0};
    float Degrees = 0;
    Vec2 Direction{0, 1};
    float Distance = 0;
};

struct Hit {
    Handle<BoxCollider> Collider;
    /// How far the box had slid; 0 for what it touches from the start.
    float Distance = 0;
};

/// Fills rHits with the colliders on those layers that the box meets, first met first, and returns how many it wrote.
/// Among those met together, the one whose centre is nearest comes first.
int BoxCast(const Box& rBox, Layer::Mask nLayers, std::span<Hit> rHits);

} // namespace Orvane::Physics
