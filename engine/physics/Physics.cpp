/*
 * Sweeps a box along a straight line through the x-y plane and reports the colliders it meets. The
 * box and each collider are first turned into parallelograms in the world, so a collider may be
 * turned, scaled or skewed by its object's matrix. FirstContact then compares their shadows axis
 * by axis, and BoxCast sorts the hits before it cuts them to the caller's room.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Orvane::Physics {
namespace {

/// A parallelogram in the world: its centre, and from there to the middles of two neighbouring sides.
struct Shape {
    Vec2 Center;
    Vec2 Right;
    Vec2 Up;

    // Half the shadow's length times the axis's own length, as the axis need not be normalized.
    float ReachAlong(Vec2 rAxis) const { return std::abs(glm::dot(Right, rAxis)) + std::abs(glm::dot(Up, rAxis)); }
};

Vec2 QuarterTurn(Vec2 rVector) {
    return {-rVector.y, rVector.x};
}

Shape ShapeOf(const Box& rBox) {
    const Vec2 right(std::cos(glm::radians(rBox.Degrees)), std::sin(glm::radians(rBox.Degrees)));
    return {rBox.Center, right * rBox.Size.x / 2.0f, QuarterTurn(right) * rBox.Size.y / 2.0f};
}

Shape ShapeOf(const BoxCollider& rCollider) {
    const Mat4& toWorld = rCollider.Owner()->LocalToWorld();
    return {TransformPoint(toWorld, Vec3(rCollider.Offset, 0)), Vec2(toWorld[0]) * rCollider.Size.x / 2.0f,
            Vec2(toWorld[1]) * rCollider.Size.y / 2.0f};
}

/// Two convex shapes touch exactly while their shadows do, across every one of their sides.
std::optional<float> FirstContact(const Shape& rMoving, Vec2 rDirection, float fDistance, const Shape& rFixed) {
    // From enter to leave is the stretch of the slide on which the shadows overlap across the
    // sides tested so far; each side can only narrow it.
    float enter = 0;
    float leave = fDistance;
    // The world's own axes separate shapes that have shrunk to points and so have no sides.
    for (const Vec2 side : {rMoving.Right, rMoving.Up, rFixed.Right, rFixed.Up, Vec2(1, 0), Vec2(0, 1)}) {
        const Vec2 axis = QuarterTurn(side);
        const float gap = glm::dot(rFixed.Center - rMoving.Center, axis);
        const float reach = rMoving.ReachAlong(axis) + rFixed.ReachAlong(axis);
        const float speed = glm::dot(rDirection, axis);
        if (speed != 0) {
            // With a gap of 5, a reach of 2 and a speed of 1, the shadows overlap from 3 to 7. The
            // axis's length scales all three values alike, so it cancels out.
            enter = std::max(enter, gap / speed - reach / std::abs(speed));
            leave = std::min(leave, gap / speed + reach / std::abs(speed));
        } else if (std::abs(gap) > reach) {
            // The slide does not change this gap, so the shapes never meet. A zero direction
            // brings every axis here, which makes the cast a plain overlap test at distance 0.
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace

int BoxCast(const Box& rBox, Layer::Mask nLayers, std::span<Hit> rHits) {
    const Shape box = ShapeOf(rBox);
    // Normalizing a zero vector would give NaN, so standing still is kept apart.
    const Vec2 direction = rBox.Direction == Vec2(0) ? Vec2(0) : glm::normalize(rBox.Direction);
    std::vector<Hit> hits;
    for (const Handle<BoxCollider>& collider : BoxCollider::Running())
        if (Layer::MaskOf(collider->Owner()->GetLayer()) & nLayers)
            if (const auto distance = FirstContact(box, direction, rBox.Distance, ShapeOf(*collider)))
                hits.push_back({collider, *distance});

    std::ranges::stable_sort(hits, {}, [&](const Hit& rHit) {
        return std::pair(rHit.Distance, glm::distance(ShapeOf(*rHit.Collider).Center, box.Center));
    });
    // Cutting after the sort keeps the hits met first when there is too little room.
    hits.resize(std::min(hits.size(), rHits.size()));
    std::ranges::copy(hits, rHits.begin());
    return static_cast<int>(hits.size());
}

} // namespace Orvane::Physics
