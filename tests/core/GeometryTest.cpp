/*
 * Checks two geometry helpers: one moves a point onto the middle line of a path, the other finds
 * which parts of overlapping rectangles' borders stay visible. Border writes a border as text, so
 * that splits, order and visibility are compared in one string.
 */
#include "core/math/AreaOverlapAlgorithm.h"
#include "core/math/LinePathAlgorithm.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Orvane::Core::Math {
namespace {

TEST(LinePath, TheFirstBoxThatHoldsAPointMovesItOntoItsMiddle) {
    const Vec3 up(0, 1, 0);
    const LinePathAlgorithm path(
        {{{0, 0, 0}, {10, 0, 0}, up, 2, 4}, {{10, 0, 0}, {10, 0, 10}, up, 2, 4}, {{20, 0, 0}, {23, 0, 4}, up, 12, 1}});
    // A box reaches half its width to each side, limits included, and only upwards from its line.
    // {10, 4, 1} lies in the first two boxes and goes to z = 0 by the first. The slanted line has
    // the direction (0.6, 0, 0.8); the last point is 5.5 * 0.6 - 1 * 0.8 = 2.5 along it, which
    // gives (21.5, 0, 2).
    const std::pair<Vec3, Vec3> cases[] = {
        {{3, 1, 0.5}, {3, 1, 0}}, {{3, 1, 1.5}, {3, 1, 1.5}}, {{3, -0.1, 0.5}, {3, -0.1, 0.5}},
        {{10, 4, 1}, {10, 4, 0}}, {{10.5, 2, 5}, {10, 2, 5}}, {{25.5, 0, -1}, {21.5, 0, 2}},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_LT(glm::distance(path.GetRealPos(point), expected), 1e-5) << point.x << ' ' << point.z;
    EXPECT_EQ(LinePathAlgorithm({}).GetRealPos(up), up);
}

class AreaOverlapTest : public testing::Test {
protected:
    void Add(const char* rId, int nGroup, int nOrder, Vec2 rMin, Vec2 rMax) {
        const auto onGround = [](Vec2 rPoint) { return Vec3(rPoint.x, 0, rPoint.y); };
        mAreas.AddArea(rId, nGroup, nOrder, onGround((rMin + rMax) / 2.0f), onGround(rMax - rMin));
    }

    /// The walk round the area of that rank: "-" stands for a visible line and "." for a hidden one.
    std::string Border(int nRank) const {
        std::string text;
        for (const auto& side : mAreas.CurrentAreas().at(nRank).Sides)
            for (const AreaLine& line : side.Lines)
                if (!line.IsPoint())
                    text += fmt::format("{0:g},{1:g} {2} ", line.Start.x, line.Start.z, line.State ? '.' : '-');
        return text;
    }

    AreaOverlapAlgorithm mAreas;
};

TEST_F(AreaOverlapTest, AHigherAreaOfAnotherRegionHidesWhatItCoversUntilItIsRemoved) {
    Add("low", 1, 9, {0, 0}, {10, 10});
    Add("high", 2, 1, {5, 5}, {15, 15});
    // An id already present is ignored: neither the new region nor the larger rectangle shows
    // below.
    Add("high", 1, 0, {-5, -5}, {20, 20});
    mAreas.RemoveArea("absent");
    EXPECT_EQ(Border(0), "5,5 - 10,5 - 15,5 - 15,15 - 5,15 - 5,10 - ");
    // Order 1 ranks before 9, so low is at rank 1 and loses its corner from 10,5 over 10,10 to
    // 5,10.
    EXPECT_EQ(Border(1), "0,0 - 10,0 - 10,5 . 10,10 . 5,10 - 0,10 - ");

    mAreas.RemoveArea("high");
    EXPECT_EQ(Border(0), "0,0 - 10,0 - 10,10 - 0,10 - ");
}

TEST_F(AreaOverlapTest, OneRegionKeepsOnlyItsOutlineAndASharedEdgeOnce) {
    Add("left", 1, 1, {0, 0}, {10, 10});
    Add("right", 1, 2, {5, 0}, {15, 10});
    // The stretch from 5,0 to 10,0 lies on both borders; the area of the lower order shows it and
    // the other hides it.
    EXPECT_EQ(Border(0), "0,0 - 5,0 - 10,0 . 10,10 - 5,10 - 0,10 - ");
    EXPECT_EQ(Border(1), "5,0 . 10,0 - 15,0 - 15,10 - 10,10 . 5,10 . ");
}

TEST_F(AreaOverlapTest, ManySplitsStayInOrderAlongEachSide) {
    Add("long", 1, 9, {0, 0}, {20, 4});
    // This area comes first both by adding and by order, yet the cuts at 2 and 6 must stand before
    // those at 12 and 16; on the way back the sequence turns round.
    Add("far", 2, 1, {12, -4}, {16, 12});
    Add("near", 3, 2, {2, -4}, {6, 12});
    EXPECT_EQ(Border(2), "0,0 - 2,0 . 6,0 - 12,0 . 16,0 - 20,0 - 20,4 - 16,4 . 12,4 - 6,4 . 2,4 - 0,4 - ");
}

TEST_F(AreaOverlapTest, DrawsTheVisibleLinesForOneFrame) {
    Testing::PixelStage stage;
    // The camera looks along z, so only the height of the corners spreads the lines over the picture.
    mAreas.AddArea("slanted", 1, 2, {30, 30, 0}, {40, 20, 10});
    mAreas.DebugDraw();
    EXPECT_THAT(stage.PixelAt(30, 10), Testing::LooksLike(mAreas.CurrentAreas()[0].Sides[0].Lines[0].Color));
    EXPECT_THAT(stage.PixelAt(30, 5), Testing::LooksLike(Color::Black));

    // The first drawing lasts one frame, which has to pass before the pixel can show that covered
    // lines are not drawn.
    Testing::RunFrames();
    mAreas.AddArea("cover", 2, 1, Vec3(0), {1000, 0, 1000});
    mAreas.DebugDraw();
    EXPECT_THAT(stage.PixelAt(30, 10), Testing::LooksLike(Color::Black));
}

} // namespace
} // namespace Orvane::Core::Math
