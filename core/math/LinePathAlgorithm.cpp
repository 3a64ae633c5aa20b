/*
 * Stands an oriented box on each segment and moves a point inside one onto the plane through that
 * box's middle. CreateOBB derives both box and plane from the segment, and GetRealPos reads only
 * these, so a changed Line has no effect until CreateOBB runs again.
 */
#include "core/math/LinePathAlgorithm.h"

#include "engine/base/Ptr.h"

namespace Orvane::Core::Math {
namespace {

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 rVector) {
    constexpr float Shortest = 1e-5f;
    const float length = glm::length(rVector);
    return length > Shortest ? rVector / length : Vec3(0);
}

} // namespace

void LinePathAlgorithm::LineBox::CreateOBB() {
    Math::OBB& box = OBB.emplace();
    // The segment runs along the middle of the box's floor. From (0,0,0) to (10,0,0), with up
    // (0,1,0) and height 4, the centre is (5,2,0).
    box.Center = (Line.Start + Line.End) * 0.5f + Line.Up * Line.Height * 0.5f;
    box.Extends = Vec3(glm::length(Line.End - Line.Start), Line.Height, Line.Width) * 0.5f;
    box.XAxis = Normalized(Line.End - Line.Start);
    box.YAxis = Normalized(Line.Up);
    // A segment without length, or parallel to its up direction, gives a zero axis here. Plane
    // normal and offset are then zero too, and GetRealPos returns the point unchanged.
    box.ZAxis = Normalized(glm::cross(box.YAxis, box.XAxis));
    VerticalPlane.Normal = Normalized(box.ZAxis);
    VerticalPlane.Offset = -glm::dot(VerticalPlane.Normal, box.Center);
}

Vec3 LinePathAlgorithm::LineBox::GetRealPos(Vec3 rPoint) const {
    const float distance = glm::dot(VerticalPlane.Normal, rPoint) + VerticalPlane.Offset;
    return rPoint - Deref(OBB).ZAxis * distance;
}

Vec3 LinePathAlgorithm::GetRealPos(Vec3 rPoint) const {
    for (const LineBox& box : LineBoxes)
        if (box.IsContainPoint(rPoint))
            return box.GetRealPos(rPoint);
    return rPoint;
}

} // namespace Orvane::Core::Math
