/*
 * Works out the upright bounds of a transformed rectangle and the steps of a damped spring.
 */
#include "engine/base/Maths.h"

#include <cmath>

namespace Orvane {

Rect Rect::Transformed(const Mat4& rMatrix) const {
    const Vec2 center = TransformPoint(rMatrix, Vec3(Center(), 0));
    // Adds both edges' absolute extents: 4 by 2 turned 90 degrees gives (0, 4) + (2, 0), so 2 by
    // 4.
    const Vec2 size = glm::abs(Vec2(rMatrix[0]) * Size.x) + glm::abs(Vec2(rMatrix[1]) * Size.y);
    return {center - size * 0.5f, size};
}

float SmoothDamp(float fCurrent, float fTarget, float& rVelocity, float fSmoothTime, float fDeltaTime) {
    constexpr float ShortestTime = 0.0001f;
    const float stiffness = 2 / std::max(fSmoothTime, ShortestTime);
    const float offset = fCurrent - fTarget;
    const float drift = (rVelocity + stiffness * offset) * fDeltaTime;
    const float decay = std::exp(-stiffness * fDeltaTime);
    const float nextOffset = (offset + drift) * decay;
    // A changed sign means the step crossed the target.
    if (nextOffset * offset < 0) {
        rVelocity = 0;
        return fTarget;
    }
    rVelocity = (rVelocity - stiffness * drift) * decay;
    return fTarget + nextOffset;
}

} // namespace Orvane
