#pragma once

#include "core/math/AreaLine.h"

#include <string>
#include <vector>

namespace Orvane::Core::Math {

/// Outlines regions made of upright rectangles on the x-z plane. Every side is split where other sides meet it, and
/// the pieces under a higher-ranked area or inside their own region are hidden. Each change works everything out
/// anew, at a cost that grows with the square of the number of areas.
class AreaOverlapAlgorithm {
public:
    using Line = AreaLine;

    struct AABB {
        /// These two allow a thousandth of a unit beyond the edges.
        bool IsContainPoint(Vec3 rPoint) const;
        bool IsContainLine(const Line& rLine) const { return IsContainPoint(rLine.Start) && IsContainPoint(rLine.End); }
        /// Contained, and not lying along an edge.
        bool IsContainLine_NoEdge(const Line& rLine) const;

        Vec3 Min{0};
        Vec3 Max{0};
    };

    struct AreaSide {
        AreaSide(int nIndex, Vec3 rStart, Vec3 rEnd) : Index(nIndex), EdgeLine(rStart, rEnd) { SortPoints(); }

        /// Orders the points along the side and cuts it into Lines at them.
        void SortPoints();

        int Index;
        Line EdgeLine;
        std::vector<Vec3> Points;
        std::vector<Line> Lines;
    };

    struct AreaAABB {
        void InitSides();
        bool IsContainPoint(Vec3 rPoint) const { return Rect.IsContainPoint(rPoint); }
        bool IsContainLine(const Line& rLine) const { return Rect.IsContainLine(rLine); }
        bool IsContainLine_NoEdge(const Line& rLine) const { return Rect.IsContainLine_NoEdge(rLine); }

        std::string AreaID;
        int UID = 0;   ///< shared by the areas of one region
        int Order = 0; ///< a smaller one ranks higher
        AABB Rect;
        std::vector<AreaSide> Sides;
    };

    /// Does nothing when an area has that identifier already. The position is the centre.
    void AddArea(const std::string& rAreaID, int nUID, int nOrder, Vec3 rPos, Vec3 rSize);
    void RemoveArea(const std::string& rAreaID);

    /// Highest rank first.
    const std::vector<AreaAABB>& CurrentAreas() const { return mCurrentAreas; }

    /// Shows the visible lines in this frame.
    void DebugDraw() const;

private:
    void BuildAreas();
    bool IsHidden(const Line& rLine, const AreaAABB& rSelf) const;
    const AreaAABB* GetHighestOrderArea(const Line& rLine, const AreaAABB& rSelf) const;

    std::vector<AreaAABB> mCurrentAreas;
};

} // namespace Orvane::Core::Math
