/*
 * Tests the number badges of the stage cats twice: once as plain geometry on rectangles, and once
 * by looking at pictures of a full map in the running game. For the second, Launch starts a game
 * from a prepared save, WaitUntil steps to fixed moments after loading, and HiddenBadges compares
 * screenshots with and without badges. A badge counts as readable when taking it away changes
 * enough of the pixels where its digits are.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/world/stage/BadgeSpread.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "tests/game/LaunchedGameTest.h"

#include <fmt/ranges.h>

namespace Game::Testing {
namespace {

TEST(SpreadBadges, PartsOverlapsSidewaysFirstAndNeverBeyondTheReach) {
    struct Case {
        std::string_view Name;
        Vec2 Reach;
        std::vector<Vec2> From;
        std::vector<Vec2> To;
    };
    const Vec2 size{4, 2};
    // Reach is a share of the badge's size that each badge may move: 0.75 and 0.5 of 4 by 2 are 3
    // sideways and 1 up or down. Two badges on the same spot overlap by 4, so each moves 2
    // sideways. With a reach of 0.25 each gets just 1 sideways, so both also move 1 up or down to
    // part. Where that is not enough either, they stop at the limit and still overlap.
    const std::vector<Case> cases{
        {"apart already", {0.75f, 0.5f}, {{0, 0}, {5, 0}}, {{0, 0}, {5, 0}}},
        {"half over", {0.75f, 0.5f}, {{0, 0}, {2, 0}}, {{-1, 0}, {3, 0}}},
        {"one on the other", {0.75f, 0.5f}, {{0, 0}, {0, 0}}, {{-2, 0}, {2, 0}}},
        {"the later one on the left", {0.75f, 0.5f}, {{3, 1}, {0, 0}}, {{3.5f, 1}, {-0.5f, 0}}},
        {"too far in for sideways alone", {0.25f, 0.5f}, {{0, 0}, {0, 0}}, {{-1, -1}, {1, 1}}},
        {"too far in for either", {0.25f, 0.25f}, {{0, 0}, {0, 0}}, {{-1, -0.5f}, {1, 0.5f}}},
        {"three in a row", {0.75f, 0.5f}, {{0, 0}, {2, 0}, {4, 0}}, {{-2, 0}, {2, 0}, {6, 0}}},
    };
    for (const Case& test : cases) {
        std::vector<Rect> badges;
        for (const Vec2 place : test.From)
            badges.push_back({place, size});
        SpreadBadges(badges, test.Reach);
        for (size_t index = 0; index < badges.size(); ++index) {
            // Places are compared by index, so the spreading must also keep the badges in the
            // order they were given.
            EXPECT_NEAR(badges[index].Min.x, test.To[index].x, 1e-4f) << test.Name << ", badge " << index;
            EXPECT_NEAR(badges[index].Min.y, test.To[index].y, 1e-4f) << test.Name << ", badge " << index;
            EXPECT_EQ(badges[index].Size, size) << test.Name;
        }
    }
}

/// A full map, one cat of each level from 1 to 24, looked at as a player would: a badge's number is hidden when the
/// picture over the middle of the badge, where its digits are, mostly does not change when the badge is taken away.
class FullMapBadges : public testing::Test {
protected:
    static constexpr int FullMap = 24;
    /// Of the middle of the badge, which holds its digits.
    static constexpr float LeastShown = 0.75f;

    void Launch(int nPlanetID, glm::ivec2 rSize, std::uint32_t nSeed) {
        if (mPlay)
            mPlay->Quit();
        // The old driver is destroyed before the next one is made, so two games never exist at
        // once.
        mPlay.reset();
        Drive::DriverOptions options = LaunchedGameTest::Options();
        options.Size = rSize;
        options.Seed = nSeed;
        mPlay.emplace(options);
        mPlay->UntilGone("LoadingView");
        Drive::Progress progress{.PlanetID = nPlanetID, .Cats = Drive::OneOfEach(FullMap), .Gold = 1e30};
        // The save was last played at the driver's own present time, so no time away lies between
        // it and the launch.
        progress.LastPlayed = *options.Now;
        mPlay->Restart(Drive::SaveOf(progress));
        mPlay->UntilGone("LoadingView");
        // The moments of the test count from here, after loading, however long that took.
        mSince = Time::RealSinceStartup();
    }

    // Waits up to a moment and not for a length of time, so whatever passed since the last look is
    // taken off. Moments have to be asked for in ascending order.
    void WaitUntil(double fSeconds) { mPlay->Wait(mSince + fSeconds - Time::RealSinceStartup()); }

    /// The cat IDs of the badges whose numbers cannot be read. A badge is taken away by its tint, which leaves every
    /// badge where it was; where it overlaps no other badge, all of them are taken away at once.
    std::vector<int> HiddenBadges() {
        const StageRoot& stage = StageRoot::Instance();
        EXPECT_EQ(stage.GetCurCatsNumber(), FullMap);
        const std::vector<StageRoot::ShownBadge> badges = stage.ShownBadges();
        // This picture comes first, while every badge still has its tint. No wait lies between it
        // and the others, so that a difference stems from the badges and not from cats that moved.
        const Bitmap seen = mPlay->GetWindow().Screenshot();
        const Bitmap withoutAny = Without(badges);
        std::vector<int> hidden;
        for (const Handle<StageCatObject>& cat : stage.CatObjs()) {
            const auto shown = std::ranges::find(badges, cat, &StageRoot::ShownBadge::Cat);
            // A cat without a shown badge has no number to read at all, so it counts as hidden.
            if (shown == badges.end()) {
                hidden.push_back(cat->ID);
                continue;
            }
            const auto isOver = [&](const StageRoot::ShownBadge& rOther) {
                return rOther.Cat != cat && !rOther.Place.Intersection(shown->Place).IsEmpty();
            };
            // Where badges overlap, the shared picture would lack the neighbour too, and the
            // neighbour's pixels would pass for this badge's own. Such a badge gets a picture with
            // itself alone removed. The rest share one, which saves a screenshot each.
            const Bitmap without = std::ranges::any_of(badges, isOver) ? Without({*shown}) : withoutAny;
            if (ShownPart(seen, without, Digits(shown->Place)) < LeastShown)
                hidden.push_back(cat->ID);
        }
        return hidden;
    }

private:
    Bitmap Without(const std::vector<StageRoot::ShownBadge>& rBadges) {
        for (const StageRoot::ShownBadge& badge : rBadges)
            badge.Cat->SpNum->Tint = Color::Clear;
        Bitmap picture = mPlay->GetWindow().Screenshot();
        // The tint goes back to white, not to a remembered value, so this relies on the badges
        // being white beforehand.
        for (const StageRoot::ShownBadge& badge : rBadges)
            badge.Cat->SpNum->Tint = Color::White;
        return picture;
    }

    /// In window pixels from the top left.
    static Rect Digits(const Rect& rBadge) {
        const Camera& camera = *StageRoot::Instance().StageCamera;
        const Vec2 low = camera.WorldToScreen(Vec3(rBadge.At({0.25f, 0.28f}), 0));
        const Vec2 high = camera.WorldToScreen(Vec3(rBadge.At({0.75f, 0.72f}), 0));
        return Rect::FromCorners(Screen::FlipY(low), Screen::FlipY(high));
    }

    // Gives the share of the area's pixels that change by more than 8 in at least one colour
    // channel. With 140 of 200 changed the result is 0.7, which is below LeastShown, so the number
    // counts as hidden.
    static float ShownPart(const Bitmap& rSeen, const Bitmap& rWithout, const Rect& rArea) {
        constexpr int Difference = 8;
        int shown = 0;
        int all = 0;
        for (int y = static_cast<int>(rArea.Min.y); y < static_cast<int>(rArea.Max().y); ++y)
            for (int x = static_cast<int>(rArea.Min.x); x < static_cast<int>(rArea.Max().x); ++x) {
                // Pixels outside the window are left out of both counts, so a badge partly off the
                // edge is judged by the part that remains.
                if (x < 0 || y < 0 || x >= rSeen.Width() || y >= rSeen.Height())
                    continue;
                const Color32 a = rSeen.At(x, y);
                const Color32 b = rWithout.At(x, y);
                ++all;
                shown += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > Difference;
            }
        // An area wholly outside the window has no pixels. It yields 0, and so counts as hidden,
        // instead of dividing by zero.
        return all == 0 ? 0 : static_cast<float>(shown) / static_cast<float>(all);
    }

    // Empty until the first Launch, which has to come before the other methods use it.
    std::optional<Drive::Driver> mPlay;
    double mSince = 0;
};

TEST_F(FullMapBadges, AtMostTwoOfTwentyFourNumbersAreHiddenAtAnyMoment) {
    constexpr int MostHidden = 2;
    int worst = 0;
    // Two planets, two window sizes and two seeds make 8 launches, each looked at in 4 moments. A
    // failed look does not stop the loops, so the worst count reported at the end covers all 32.
    for (const int planet : {1, 8})
        for (const glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(405, 720)})
            for (const std::uint32_t seed : {1u, 2u}) {
                Launch(planet, size, seed);
                for (const double moment : {2.0, 6.0, 12.0, 30.0}) {
                    WaitUntil(moment);
                    const std::vector<int> hidden = HiddenBadges();
                    worst = std::max(worst, static_cast<int>(hidden.size()));
                    EXPECT_LE(hidden.size(), MostHidden)
                        << "planet " << planet << " at " << size.x << " x " << size.y << ", seed " << seed << ", "
                        << moment << " s: " << fmt::format("{0}", hidden);
                }
            }
    RecordProperty("MostHidden", worst);
    std::cout << "Most badges hidden at one moment: " << worst << " of " << FullMap << "\n";
}

} // namespace
} // namespace Game::Testing
