/*
 * Compares, directs and intersects border segments by their x and z. Directions are reduced to one
 * number per point, which grows along the wanted axis or side, and crossings are worked out from
 * cross products. Inter relies on intersect3 having found a crossing first.
 */
#include "core/math/AreaLine.h"

#include "engine/base/Random.h"

namespace Orvane::Core::Math {
namespace {

// Squared to spare a root: points less than 0.00001 apart are the same. Height counts in this
// distance.
constexpr float SamePointSquaredDistance = 1e-10f;
constexpr double ParallelTolerance = 1e-6;
constexpr int AxisCount = 2;

float RandomChannel() {
    constexpr int Full = 255;
    return static_cast<float>(Random::Range(0, Full)) / Full;
}

bool RunsBackwards(int nSideIndex) {
    return nSideIndex >= AxisCount;
}

} // namespace

bool IsSamePoint(Vec3 rFirst, Vec3 rSecond) {
    return glm::dot(rFirst - rSecond, rFirst - rSecond) < SamePointSquaredDistance;
}

AreaLine::AreaLine(Vec3 rStart, Vec3 rEnd)
    : Start(rStart), End(rEnd), Color{RandomChannel(), RandomChannel(), RandomChannel()} {}

// Sides 2 and 3 negate the coordinate, so a larger result is further along on each side: on side
// 2, x = 3 gives -3 and comes before x = 1 with -1.
float AreaLine::AlongSide(int nSideIndex, Vec3 rPoint) {
    const float coordinate = Along(nSideIndex % AxisCount, rPoint);
    return RunsBackwards(nSideIndex) ? -coordinate : coordinate;
}

bool AreaLine::Equals(const AreaLine& rFirst, const AreaLine& rSecond) {
    return (IsSamePoint(rFirst.Start, rSecond.Start) && IsSamePoint(rFirst.End, rSecond.End)) ||
           (IsSamePoint(rFirst.Start, rSecond.End) && IsSamePoint(rFirst.End, rSecond.Start));
}

void AreaLine::Sort(int nAxis) {
    if ((nAxis == AxisX || nAxis == AxisZ) && Along(nAxis, Start) > Along(nAxis, End))
        std::swap(Start, End);
}

void AreaLine::FixLine(int nSideIndex) {
    if (nSideIndex < 0 || nSideIndex >= 2 * AxisCount)
        return;
    const float start = AlongSide(nSideIndex, Start);
    const float end = AlongSide(nSideIndex, End);
    if (RunsBackwards(nSideIndex) ? start > end : start >= end)
        std::swap(Start, End);
}

// Solves A + s(B - A) = C + t(D - C) for s and t; both in 0 to 1, ends included, means the
// segments meet. For A(0,0), B(4,0), C(1,-1), D(1,1) the divisor is -8, s is 0.25 and t is 0.5.
bool AreaLine::intersect3(Vec3 rA, Vec3 rB, Vec3 rC, Vec3 rD) {
    const double divisor = Cross(rA, rB, rD, rC);
    if (std::abs(divisor) <= ParallelTolerance)
        return false;
    const double alongFirst = Cross(rA, rC, rD, rC) / divisor;
    const double alongSecond = Cross(rA, rB, rA, rC) / divisor;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

// C and D are weighted by their distances from the line, so they must lie on opposite sides of it:
// the areas carry no sign.
Vec3 AreaLine::Inter(Vec3 rA, Vec3 rB, Vec3 rC, Vec3 rD) {
    const float ratio = fArea(rA, rB, rC) / fArea(rA, rB, rD);
    return {(rC.x + rD.x * ratio) / (ratio + 1), 0, (rC.z + rD.z * ratio) / (ratio + 1)};
}

float AreaLine::Cross(Vec3 rA, Vec3 rB, Vec3 rC, Vec3 rD) {
    return determinant(rB.x - rA.x, rB.z - rA.z, rD.x - rC.x, rD.z - rC.z);
}

} // namespace Orvane::Core::Math
