/*
 * Cuts the borders of overlapping rectangles into pieces and decides which pieces show. The areas
 * stay sorted by ascending Order, and an area earlier in the list takes precedence over a later
 * one. Adding or removing an area rebuilds everything: sides are made anew, cut where they meet
 * the sides of earlier areas, and only then is each piece marked visible or hidden. The drawing
 * reads just those marks.
 */
#include "core/math/AreaOverlapAlgorithm.h"

#include "engine/render/DebugLines.h"

#include <optional>
#include <span>
#include <utility>

namespace Orvane::Core::Math {
namespace {

using Line = AreaOverlapAlgorithm::Line;
using AreaSide = AreaOverlapAlgorithm::AreaSide;
using AreaAABB = AreaOverlapAlgorithm::AreaAABB;

constexpr float EdgeTolerance = 0.001f;

// Two cuts at one place would leave a piece without length between them.
void AddPointToList_NoSame(std::vector<Vec3>& rPoints, Vec3 rPoint) {
    if (std::ranges::none_of(rPoints, [rPoint](Vec3 rOther) { return IsSamePoint(rOther, rPoint); }))
        rPoints.push_back(rPoint);
}

/// The axis that both lines run along, if there is one.
std::optional<int> Parallel_AABB(const Line& rFirst, const Line& rSecond) {
    // Exact comparison works here because both corners of a side copy the same coordinate from the
    // rectangle.
    if (rFirst.Start.x == rFirst.End.x && rSecond.Start.x == rSecond.End.x)
        return Line::AxisZ;
    if (rFirst.Start.z == rFirst.End.z && rSecond.Start.z == rSecond.End.z)
        return Line::AxisX;
    return std::nullopt;
}

/// Of two sides that partly overlap on one line, each is split where the other ends. It may turn them round.
void SplitParallelSides(int nAxis, AreaSide& rFirst, AreaSide& rSecond) {
    Line& first = rFirst.EdgeLine;
    Line& second = rSecond.EdgeLine;
    const int across = nAxis == Line::AxisX ? Line::AxisZ : Line::AxisX;
    if (Line::Along(across, first.Start) != Line::Along(across, second.Start))
        return;
    // Sorting puts the lower end in Start, which the comparisons below need. SortPoints later
    // restores the direction of the side.
    first.Sort(nAxis);
    second.Sort(nAxis);
    const auto at = [nAxis](Vec3 rPoint) { return Line::Along(nAxis, rPoint); };
    // With the first from 0 to 4 and the second from 2 to 6, the first is cut at 2 and the second
    // at 4. A side strictly inside the other causes no cut here.
    if (at(second.Start) > at(first.Start)) {
        if (at(second.End) > at(first.End) && at(second.Start) < at(first.End)) {
            AddPointToList_NoSame(rFirst.Points, second.Start);
            AddPointToList_NoSame(rSecond.Points, first.End);
        }
    } else if (at(second.End) >= at(first.Start) && at(second.End) < at(first.End)) {
        AddPointToList_NoSame(rFirst.Points, second.End);
        AddPointToList_NoSame(rSecond.Points, first.Start);
    }
}

void GetIntersectPoint_AABB(AreaSide& rFirst, AreaSide& rSecond) {
    // Parallel sides go first, for IsIntersect is false for them even when they overlap.
    if (const std::optional<int> axis = Parallel_AABB(rFirst.EdgeLine, rSecond.EdgeLine))
        return SplitParallelSides(*axis, rFirst, rSecond);
    if (!rFirst.EdgeLine.IsIntersect(rSecond.EdgeLine))
        return;
    const Vec3 point = rFirst.EdgeLine.CalcIntersectPoint(rSecond.EdgeLine);
    // A NaN equals no point, so it would slip past the duplicate check, and it would upset the
    // sorting in SortPoints.
    if (std::isnan(point.x) || std::isnan(point.z))
        return;
    AddPointToList_NoSame(rFirst.Points, point);
    AddPointToList_NoSame(rSecond.Points, point);
}

void Intersect_Side_AreaAABB(AreaSide& rSide, AreaAABB& rArea) {
    for (AreaSide& other : rArea.Sides) {
        GetIntersectPoint_AABB(rSide, other);
        // The other side may have gained a point or been turned round, so its pieces are rebuilt
        // at once. Those of rSide can wait until all its cuts are gathered.
        other.SortPoints();
    }
    rSide.SortPoints();
}

} // namespace

bool AreaOverlapAlgorithm::AABB::IsContainPoint(Vec3 rPoint) const {
    // A point less than EdgeTolerance outside still counts as inside.
    return rPoint.x - Min.x > -EdgeTolerance && rPoint.x - Max.x < EdgeTolerance && rPoint.z - Min.z > -EdgeTolerance &&
           rPoint.z - Max.z < EdgeTolerance;
}

bool AreaOverlapAlgorithm::AABB::IsContainLine_NoEdge(const Line& rLine) const {
    // Only a line running along an edge is ruled out. In a rectangle with x from 0 to 4, a line
    // staying at x = 4 lies on the edge, while one from x = 3 to x = 4 does not.
    const auto liesOnEdge = [&](int nAxis) {
        const float place = Line::Along(nAxis, rLine.Start);
        return place == Line::Along(nAxis, rLine.End) &&
               (place == Line::Along(nAxis, Min) || place == Line::Along(nAxis, Max));
    };
    return IsContainLine(rLine) && !liesOnEdge(Line::AxisX) && !liesOnEdge(Line::AxisZ);
}

// Turns n cuts into n + 1 pieces: a side from 0 to 6 with cuts at 4 and 2 becomes 0-2, 2-4 and
// 4-6. The pieces are new objects, so any State set before is lost.
void AreaOverlapAlgorithm::AreaSide::SortPoints() {
    std::ranges::stable_sort(Points, {}, [this](Vec3 rPoint) { return Line::AlongSide(Index, rPoint); });
    EdgeLine.FixLine(Index);
    Lines.clear();
    Vec3 start = EdgeLine.Start;
    for (const Vec3& point : Points)
        Lines.emplace_back(std::exchange(start, point), point);
    Lines.emplace_back(start, EdgeLine.End);
}

void AreaOverlapAlgorithm::AreaAABB::InitSides() {
    // The corner order makes sides 0 to 3 run towards +x, +z, -x and -z, as AlongSide and FixLine
    // expect of the index.
    const std::array corners = {Rect.Min, Vec3(Rect.Max.x, 0, Rect.Min.z), Rect.Max, Vec3(Rect.Min.x, 0, Rect.Max.z)};
    Sides.clear();
    for (int index = 0; index < std::ssize(corners); ++index)
        Sides.emplace_back(index, corners[index], corners[(index + 1) % corners.size()]);
}

void AreaOverlapAlgorithm::AddArea(const std::string& rAreaID, int nUID, int nOrder, Vec3 rPos, Vec3 rSize) {
    // A known ID is ignored, so adding it again neither moves nor resizes the area.
    if (std::ranges::count(mCurrentAreas, rAreaID, &AreaAABB::AreaID) > 0)
        return;
    mCurrentAreas.push_back({rAreaID, nUID, nOrder, {rPos - rSize * 0.5f, rPos + rSize * 0.5f}});
    // Stable, so of two areas with equal Order the one added first keeps precedence.
    std::ranges::stable_sort(mCurrentAreas, {}, &AreaAABB::Order);
    BuildAreas();
}

void AreaOverlapAlgorithm::RemoveArea(const std::string& rAreaID) {
    const auto found = std::ranges::find(mCurrentAreas, rAreaID, &AreaAABB::AreaID);
    if (found == mCurrentAreas.end())
        return;
    // Erasing leaves the others in order, so no new sort is needed.
    mCurrentAreas.erase(found);
    BuildAreas();
}

void AreaOverlapAlgorithm::DebugDraw() const {
    for (const AreaAABB& area : mCurrentAreas)
        for (const AreaSide& side : area.Sides)
            for (const Line& line : side.Lines)
                if (line.State != Line::Hidden)
                    DebugLines::Add(line.Start, line.End, line.Color);
}

void AreaOverlapAlgorithm::BuildAreas() {
    for (AreaAABB& area : mCurrentAreas) {
        // Going in list order, each earlier area already has its sides when this one is cut
        // against them, and each pair is handled once, with both being cut.
        area.InitSides();
        for (AreaSide& side : area.Sides)
            for (AreaAABB& higher : std::span(mCurrentAreas.data(), &area))
                Intersect_Side_AreaAABB(side, higher);
    }
    // A second pass, because cutting a later area still replaces the pieces of earlier ones.
    for (AreaAABB& area : mCurrentAreas)
        for (AreaSide& side : area.Sides)
            for (Line& line : side.Lines)
                line.State = IsHidden(line, area) ? Line::Hidden : Line::Visible;
}

// A piece is hidden inside an earlier area of any UID, but inside a later one only if the first
// such area shares its UID. rSelf must be the element of mCurrentAreas itself, not a copy, as its
// address ends the span.
bool AreaOverlapAlgorithm::IsHidden(const Line& rLine, const AreaAABB& rSelf) const {
    for (const AreaAABB& higher : std::span(mCurrentAreas.data(), &rSelf))
        if (higher.IsContainLine(rLine))
            return true;
    const AreaAABB* around = GetHighestOrderArea(rLine, rSelf);
    return around && around->UID == rSelf.UID;
}

// The first match in the list wins, which is the one with the lowest Order value.
const AreaAABB* AreaOverlapAlgorithm::GetHighestOrderArea(const Line& rLine, const AreaAABB& rSelf) const {
    for (const AreaAABB& area : mCurrentAreas)
        if (&area != &rSelf && area.IsContainLine_NoEdge(rLine))
            return &area;
    return nullptr;
}

} // namespace Orvane::Core::Math
