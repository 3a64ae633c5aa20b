/*
 * Covers the pop-ups about flying to the next planet and the universe map. Much rests on two
 * separate values: the current planet, which StartWith sets to the highest one passed in, and the
 * displayed planet, which ChangeDisplayPlanet moves for a visit. The tests set them apart to prove
 * which one a screen follows. The map tests add live production and a way to drag a planet into
 * reach before tapping it.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/screens/common/Lookup.h"
#include "game/world/stage/StageRoot.h"
#include "tests/game/screens/ScreenTest.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class TravelScreensTest : public ScreenTest {
protected:
    void Open(const char* rViewName) {
        Popups::Open(rViewName);
        // The view is awaited by its own name, and a further second lets it finish opening before
        // its texts are read or its buttons tapped.
        Play.Until(rViewName);
        Play.Wait(1);
    }

    Handle<Image> ImageAt(std::string_view rPath) const { return Play.Get(rPath)->GetComponent<Image>(); }
    std::string PictureAt(std::string_view rPath) const { return Deref(ImageAt(rPath)->GetSprite()).Name(); }
};

TEST_F(TravelScreensTest, TheTipNamesTheCatThatThePlanetAfterTheShownOneAsksFor) {
    StartWith({{10125, 1}, {10201, 1}}, 0);
    Open(ViewName::PlanetCondition);
    // Planet 2 is the shown one at first, so the tip asks for its top cat. Once planet 1 is shown,
    // it asks for 10125 instead.
    EXPECT_THAT(Play.TextOf("Task"), HasSubstr(Lookup::CatRow(10225)->Name()));
    Tap("ConfirmBtn");
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Me().ChangeDisplayPlanet(1);
    Open(ViewName::PlanetCondition);
    EXPECT_THAT(Play.TextOf("Task"), HasSubstr(Lookup::CatRow(10125)->Name()));
}

TEST_F(TravelScreensTest, TheOfferOfAFlightCanBePutOffOrTaken) {
    StartWith({{10125, 1}}, 0);
    Open(ViewName::OccupyPlanet);
    EXPECT_THAT(Play.TextOf("OccupyPlanetPanel/Panel/Info"), HasSubstr("Coral Cove"));
    Tap("CloseBtn");
    EXPECT_EQ(LastSound(), "ui_close");
    EXPECT_FALSE(IsShown("PlanetPreview"));

    Open(ViewName::OccupyPlanet);
    Tap("GoBtn");
    EXPECT_EQ(LastSound(), "ui_open");
    EXPECT_TRUE(IsShown("PlanetPreview"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(TravelScreensTest, ThePlanetCompletePopUpShowsTheCurrentPlanetsTopCatEvenOnAVisit) {
    StartWith({{10125, 1}, {10225, 1}, {10325, 1}}, 0);
    // Planet 3 stays current while planet 1 is displayed, so the expected 10325 proves that the
    // pop-up follows the current one.
    Me().ChangeDisplayPlanet(1);
    Open(ViewName::PlanetComplete);
    EXPECT_EQ(PictureAt("Cat/Picture"), "cat_10325");
    EXPECT_THAT(Play.TextOf("MustGotoNextPanel/Panel/Info"), HasSubstr(Lookup::CatRow(10325)->Name()));
}

TEST_F(TravelScreensTest, TheRocketPreviewShowsTheNextPlanetsFirstCatAndMapAndMovesNobody) {
    StartWith({{10125, 1}, {10225, 1}}, 0);
    // With planet 1 displayed the next one is planet 2, and the globe, cat and map below must all
    // be that planet's.
    Me().ChangeDisplayPlanet(1);
    Open("RocketlaunchPanel");
    // The button may come later than the panel itself, so it is awaited separately.
    Play.Until("EnterIntoBtn");
    Settle();
    EXPECT_EQ(Play.TextOf("PlanetName"), "Coral Cove");
    EXPECT_EQ(PictureAt("Planet/Globe"), "planet_02");
    EXPECT_EQ(PictureAt("Planet/Cat"), "cat_10201");
    EXPECT_EQ(Deref(ImageAt("Window/Map")->GetSprite()).GetTexture()->Name(), "bg_02");

    Tap("FlauntBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre("RocketlaunchPanel"));
    Tap("EnterIntoBtn");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Me().CurrentDisplayPlanetID, 2);
    EXPECT_EQ(Me().StageMgr.CurPlanetID(), 2);
}

TEST_F(TravelScreensTest, OnTheLastPlanetNoneOfThemNamesANextOne) {
    StartWith({{11025, 1}}, 0);
    for (const auto& [view, label] : {std::pair(ViewName::PlanetCondition, "Task"),
                                      {ViewName::OccupyPlanet, "OccupyPlanetPanel/Panel/Info"},
                                      {"RocketlaunchPanel", "PlanetName"}}) {
        // No step closes a view between the rounds. Each label is therefore looked up by a path
        // that fits its own view.
        Open(view);
        EXPECT_EQ(Play.TextOf(label), "") << view;
    }
}

class UniverseMapTest : public TravelScreensTest {
protected:
    /// The first planet is complete, the second under way and the rest not reached.
    UniverseMapTest() {
        StartWith({{10125, 1}, {10203, 1}}, 0);
        // StartWith leaves every first map at zero production, so it is worked out again here to
        // give the map earnings to show.
        for (Planet& planet : Me().StageMgr.Planets)
            planet.Maps.at(0).RefreshProduction();
    }

    // The scene counts its planets from 0, so planet 3 is list_2.
    static std::string PlanetPath(int nPlanetID) { return fmt::format("Planets/list_{0}", nPlanetID - 1); }

    /// Drags the planet towards the middle, as far as the map goes.
    void PanTo(int nPlanetID) {
        constexpr int Strokes = 8;
        const Rect window = Drive::WindowRect(*Play.Get("CosmosPanel")).value();
        const Vec2 reach = window.Size / 3.0f;
        for (int stroke = 0; stroke < Strokes; ++stroke) {
            const Vec2 way = window.Center() - Play.CenterOf(PlanetPath(nPlanetID));
            // A stroke covers at most a third of the panel each way, and no more are made once the
            // planet is within a third of the width. In a panel 720 wide, a planet 600 to the
            // right needs strokes of 240 and 240, which leave 120 if the map follows the finger
            // exactly. Where the map's edge stops it short, the fixed number of strokes ends the
            // loop.
            if (glm::length(way) > reach.x)
                Play.Drag(window.Center(), window.Center() + glm::clamp(way, -reach, reach));
        }
    }
};

TEST_F(UniverseMapTest, EachPlanetShowsWhatItEarnsAndWhetherItHasItsTopCat) {
    // The speed-up triples what is earned, and each planet holds a single cat, so three times that
    // cat's rate is the whole sum.
    Me().SpeedUp(3, 60);
    Open(ViewName::UniverseMap);
    EXPECT_EQ(Play.TextOf("list_0/Earnings"), "+" + LogicUtilTool::UnitConversion(3 * Lookup::CatRow(10125)->Pps));
    EXPECT_EQ(Play.TextOf("list_1/Earnings"), "+" + LogicUtilTool::UnitConversion(3 * Lookup::CatRow(10203)->Pps));
    EXPECT_FALSE(IsShown("list_2/Earnings"));
    EXPECT_EQ(ImageAt("list_0/Facing/Cat")->GetColor(), Color::White);
    // The top cat of planet 2 is not held yet, so its picture is tinted black, whereas the held
    // one of planet 1 keeps its colours.
    EXPECT_EQ(ImageAt("list_1/Facing/Cat")->GetColor(), Color::Black);
    EXPECT_EQ(PictureAt("list_1/Facing/Cat"), "cat_10225");
    for (int planet = 1; planet <= StageManager::LastPlanetID; ++planet) {
        EXPECT_EQ(IsShown(PlanetPath(planet) + "/Boat"), planet == 2) << planet;
        EXPECT_EQ(IsShown(PlanetPath(planet) + "/Ring"), planet == 4) << planet;
    }
}

TEST_F(UniverseMapTest, ALockedPlanetWhoseRecordIsLostNeitherEarnsNorCanBeVisited) {
    // The map of planet 3 is given a cat and production while the planet itself stays locked. The
    // lock alone must then keep the earnings hidden and refuse the visit.
    Map& lost = Deref(Me().StageMgr.FindMap(3, 1));
    lost.IsUnlock = true;
    lost.Cats[1] = {10301, 1};
    lost.RefreshProduction();
    Open(ViewName::UniverseMap);
    EXPECT_FALSE(IsShown("list_2/Earnings"));
    PanTo(3);
    Tap(PlanetPath(3));
    EXPECT_TRUE(IsShown("Toast/Box"));
    EXPECT_EQ(Me().CurrentDisplayPlanetID, 2);
}

TEST_F(UniverseMapTest, CoinsSpringEveryFourSecondsAndOnlyAHeldCatMoves) {
    Open(ViewName::UniverseMap);
    std::map<std::string, std::set<float>> widths;
    int springs = 0;
    const Handle<SceneObject> coin = Play.Get("list_1/Coins/Coin1");
    // Nine seconds have room for two springs that come four seconds apart.
    for (const double end = Time::Elapsed() + 9; Time::Elapsed() < end;) {
        const float height = coin->LocalPosition().y;
        Play.RunFrame();
        // Counts the frames in which the coin ends lower than it began. Heights of 0, 5, 9, 0
        // count once, so a total of 2 also requires each fall to take a single frame.
        springs += coin->LocalPosition().y < height;
        // The set keeps each distinct width once. A facing that just flips leaves -1 and 1, a cat
        // that is squeezed leaves many values, and one that stands still leaves a single 1.
        for (const char* path : {"list_0/Facing", "list_0/Facing/Cat", "list_1/Facing", "list_1/Facing/Cat"})
            widths[path].insert(Play.Get(path)->LocalScale().x);
    }
    EXPECT_EQ(springs, 2);
    EXPECT_THAT(widths["list_0/Facing"], ElementsAre(-1, 1));
    EXPECT_GT(widths["list_0/Facing/Cat"].size(), 2u);
    EXPECT_THAT(widths["list_1/Facing"], ElementsAre(1));
    EXPECT_THAT(widths["list_1/Facing/Cat"], ElementsAre(1));
}

TEST_F(UniverseMapTest, ItOpensAtTheShownPlanetAndEveryOtherCanBeReachedInEveryWindow) {
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), {1080, 2340}, {1280, 720}}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(size);
        Open(ViewName::UniverseMap);
        const Rect window = Drive::WindowRect(*Play.Get("CosmosPanel")).value();
        EXPECT_LT(glm::distance(Play.CenterOf(PlanetPath(2)), window.Center()), window.Size.x / 8);
        // Planet 2 is the one shown already, and planet 1 is left for last because a visit to it
        // closes the map.
        for (int planet = StageManager::LastPlanetID; planet > 2; --planet) {
            // A toast left from the planet before would satisfy the check below without this tap
            // having done anything.
            Play.UntilGone("Toast/Box");
            PanTo(planet);
            Tap(PlanetPath(planet));
            ASSERT_TRUE(IsShown("Toast/Box")) << planet;
            EXPECT_EQ(Play.TextOf("Toast/Box"), Text::Get(Text::PlanetNotReached));
        }
        PanTo(1);
        Tap(PlanetPath(1));
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_EQ(LastSound(), "ui_close");
        EXPECT_TRUE(IsShown("StarsBack"));
        EXPECT_TRUE(StageRoot::Instance().IsShowing(1, 1));
        // The visit moved the displayed planet to 1. The next round expects the map to open at
        // planet 2 again.
        Me().ResetDisplayPlanet();
    }
}

} // namespace
} // namespace Game::Testing
