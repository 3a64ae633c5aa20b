#pragma once

#include "engine/base/Maths.h"

namespace Orvane::Core::Math {

/// A box with axes of its own, which should be unit vectors.
struct OBB {
    Vec3 Center{0};
    Vec3 Extends{0}; ///< half the size along each axis
    Vec3 XAxis{0};
    Vec3 YAxis{0};
    Vec3 ZAxis{0};

    /// A point on a face is inside.
    bool ContainPoint(Vec3 rPoint) const {
        const Vec3 offset = rPoint - Center;
        const Vec3 along(glm::dot(offset, XAxis), glm::dot(offset, YAxis), glm::dot(offset, ZAxis));
        return glm::all(glm::lessThanEqual(glm::abs(along), Extends));
    }
};

} // namespace Orvane::Core::Math
