#pragma once

#include "engine/anim/Ease.h"
#include "engine/base/Maths.h"
#include "engine/reflect/Object.h"

#include <vector>

namespace Orvane {

/// A value over time: `{Keys: [[0, 1], [0.3, 1.2], [1, 1]], Ease: InOut}`. Without keys it rises from (0, 0) to (1, 1).
struct AnimationCurve {
    static void Describe(TypeBuilder<AnimationCurve>& rType);

    /// Time and value, in the order of time.
    std::vector<Vec2> Keys;
    /// From each key to the next.
    Ease Easing = Ease::Linear;

    /// Outside its keys it keeps the nearest one's value.
    float Evaluate(float fTime) const;
};

} // namespace Orvane
