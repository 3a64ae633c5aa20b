#pragma once

#include "core/math/OBB.h"

#include <optional>
#include <vector>

namespace Orvane::Core::Math {

/// Keeps a point on the middle of a path of straight segments, each of which has a box standing on it.
class LinePathAlgorithm {
public:
    struct Line {
        Vec3 Start{0};
        Vec3 End{0};
        Vec3 Up{0};
        float Width = 0;
        float Height = 0;
    };

    struct Plane {
        Vec3 Normal{0};
        float Offset = 0;
    };

    struct LineBox {
        explicit LineBox(const LinePathAlgorithm::Line& rLine) : Line(rLine) { CreateOBB(); }

        void CreateOBB();
        bool IsContainPoint(Vec3 rPoint) const { return OBB && OBB->ContainPoint(rPoint); }
        /// The point moved sideways onto VerticalPlane.
        Vec3 GetRealPos(Vec3 rPoint) const;

        LinePathAlgorithm::Line Line;
        std::optional<Math::OBB> OBB;
        Plane VerticalPlane; ///< through the segment and its up direction
    };

    explicit LinePathAlgorithm(const std::vector<Line>& rLines) : LineBoxes(rLines.begin(), rLines.end()) {}

    /// The first box that contains the point moves it; a point outside all of them stays where it is.
    Vec3 GetRealPos(Vec3 rPoint) const;

    std::vector<LineBox> LineBoxes;
};

} // namespace Orvane::Core::Math
