#pragma once

#include "engine/base/Maths.h"

namespace Orvane::Core::Math {

bool IsSamePoint(Vec3 rFirst, Vec3 rSecond);

/// A piece of an area's border. Its geometry is that of the x-z plane; y is only carried along.
struct AreaLine {
    static constexpr int Visible = 0;
    static constexpr int Hidden = 1;
    static constexpr int AxisX = 0;
    static constexpr int AxisZ = 1;

    /// Visible, and of a random colour.
    AreaLine(Vec3 rStart, Vec3 rEnd);

    /// The point's x or z.
    static float Along(int nAxis, Vec3 rPoint) { return nAxis == AxisX ? rPoint.x : rPoint.z; }
    /// How far along a rectangle's side the point lies: sides 0 to 3 run towards +x, +z, -x and -z.
    static float AlongSide(int nSideIndex, Vec3 rPoint);

    bool IsIntersect(const AreaLine& rOther) const { return intersect3(Start, End, rOther.Start, rOther.End); }
    Vec3 CalcIntersectPoint(const AreaLine& rOther) const { return Inter(Start, End, rOther.Start, rOther.End); }
    bool IsPoint() const { return Start.x == End.x && Start.z == End.z; }
    /// The same ends, in either direction.
    static bool Equals(const AreaLine& rFirst, const AreaLine& rSecond);

    /// Turns the line so that it runs up that axis; there are only the two.
    void Sort(int nAxis);
    /// Turns the line so that it runs in that side's direction.
    void FixLine(int nSideIndex);

    /// Whether the segments A-B and C-D meet; parallel ones never do.
    static bool intersect3(Vec3 rA, Vec3 rB, Vec3 rC, Vec3 rD);
    /// Where the segment C-D meets the line through A and B; not a number when D lies on that line.
    static Vec3 Inter(Vec3 rA, Vec3 rB, Vec3 rC, Vec3 rD);
    /// Twice the triangle's area, with and without its sign.
    static float Area(Vec3 rA, Vec3 rB, Vec3 rC) { return Cross(rA, rB, rA, rC); }
    static float fArea(Vec3 rA, Vec3 rB, Vec3 rC) { return std::abs(Area(rA, rB, rC)); }
    /// Of B - A and D - C.
    static float Cross(Vec3 rA, Vec3 rB, Vec3 rC, Vec3 rD);
    static float determinant(float fA, float fB, float fC, float fD) { return fA * fD - fB * fC; }

    int State = Visible;
    Vec3 Start;
    Vec3 End;
    Orvane::Color Color; ///< for debug drawing
};

} // namespace Orvane::Core::Math
