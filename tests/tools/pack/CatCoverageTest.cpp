#include "tools/pack/cats/CatCoverage.h"

#include "tests/support/Content.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace Orvane::Pack {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

/// A 200 x 100 canvas with one rectangle on it.
ComposedSprite Rectangle(const std::string& rShape) {
    return {"cats_01", "cat_10101",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">{0}</svg>)", rShape)};
}

TEST(CatCoverage, CountsWhatIsMoreThanHalfOpaqueAndSeesWhatReachesTheEdge) {
    const std::pair<std::string, CatCoverage> cases[] = {
        {R"(<rect x="50" y="25" width="100" height="50"/>)", {0.25, false}},
        {R"(<rect x="50" y="25" width="100" height="50" opacity="0.6"/>)", {0.25, false}},
        {R"(<rect x="50" y="25" width="100" height="50" opacity="0.4"/>)", {0, false}},
        {R"(<rect x="100" y="0" width="100" height="100"/>)", {0.5, true}},
        {R"(<rect x="20" y="80" width="40" height="20"/>)", {0.04, true}},
        {"", {0, false}},
    };
    for (const auto& [shape, expected] : cases)
        EXPECT_THAT(CoverageOf(Rectangle(shape)), FieldsAre(DoubleNear(expected.Coverage, 0.01), expected.Clipped))
            << shape;
}

/// A cat of a higher level must look at least as large as every lower one of its planet, or the merge that makes it
/// feels like a loss; and no part may run off the canvas.
TEST(CatArt, EachPlanetsCatsGrowWithLevelAndStayOnTheirCanvas) {
    std::map<std::string, std::vector<std::pair<std::string, CatCoverage>>> planets;
    for (const ComposedSprite& cat : ComposeCats(Testing::ProjectFolder() / "content"))
        if (cat.Atlas.starts_with("cats_"))
            planets[cat.Atlas].emplace_back(cat.Name, CoverageOf(cat));
    ASSERT_EQ(planets.size(), 10);

    std::vector<std::string> faults;
    for (auto& [planet, cats] : planets) {
        ASSERT_EQ(cats.size(), 25) << planet;
        std::ranges::sort(cats, {}, [](const auto& rCat) { return rCat.first; }); // by name, which ends in the level
        for (auto lower = cats.begin(); lower != cats.end(); ++lower) {
            if (lower->second.Clipped)
                faults.push_back(fmt::format("{0} reaches the edge of its canvas", lower->first));
            for (auto higher = lower + 1; higher != cats.end(); ++higher)
                if (lower->second.Coverage > higher->second.Coverage)
                    faults.push_back(fmt::format("{0} covers {1:.1f} % of its canvas, but {2} only {3:.1f} %",
                                                 lower->first, 100 * lower->second.Coverage, higher->first,
                                                 100 * higher->second.Coverage));
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << fmt::format("{0}", fmt::join(faults, "\n"));
}

} // namespace
} // namespace Orvane::Pack
