/*
 * Checks the handbook's carousel of planets, its grid of cats and the details of the selected one.
 * Small readers turn the screen into plain values, so that a test can compare a whole carousel or
 * selection at once. The tests start from different best cats, because these decide which planets
 * and cats can be seen. Taps on something locked must show a toast and leave the selection alone.
 */
#include "game/flow/Text.h"
#include "game/screens/common/Lookup.h"
#include "tests/game/screens/ScreenTest.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;

class HandbookTest : public ScreenTest {
protected:
    /// By its place in the carousel; 3 is the middle.
    Handle<SceneObject> Star(int nPlace) const { return Play.Get(fmt::format("StarList/list_{0}", nPlace)); }
    // Counts from 0, so cell 9 is the planet's tenth cat.
    Handle<SceneObject> Cell(int nIndex) const { return Row(nIndex, "CatList"); }

    /// The carousel's pictures: nothing for a placeholder, and "locked" for a planet not reached.
    std::vector<std::string> Carousel() const {
        std::vector<std::string> pictures;
        for (int place = 0; place < 7; ++place) {
            const Handle<SceneObject> planet = Star(place)->Find("Planet");
            // An inactive picture is a placeholder whatever its lock says, so that is tested
            // first.
            pictures.push_back(!planet->IsActive()                ? ""
                               : planet->Find("Lock")->IsActive() ? "locked"
                                                                  : SpriteOf(planet->Find("Globe")));
        }
        return pictures;
    }

    // Returns all selected cells, so that one left marked after a new choice shows up as a second
    // entry.
    std::vector<int> SelectedCells() const {
        std::vector<int> selected;
        for (int index = 0; index < CatID::kTopIndex; ++index)
            if (Cell(index)->Find("Selected")->IsActive())
                selected.push_back(index);
        return selected;
    }

    void ExpectDetailsOf(int nCatID) const {
        const RofCatRow& cat = *Lookup::CatRow(nCatID);
        EXPECT_EQ(Play.TextOf("Details/Name"), cat.Name());
        EXPECT_EQ(Play.TextOf("Details/Phrase"), cat.PetPhrase());
        EXPECT_EQ(SpriteOf(Play.Get("Details/Well/Picture")), cat.Pic);
    }
};

TEST_F(HandbookTest, ShowsTheKindsMetAndOneMoreAndLocksTheRest) {
    StartWith({{10110, 1}}, 0);
    ChooseFromMenu("Handbook");
    // With 10110 as the best cat, cells 0 to 9 are the kinds met. Cell 10 is the one more whose
    // picture is shown, and cell 11 is the first locked.
    EXPECT_EQ(SpriteOf(Cell(10)->Find("Picture")), "cat_10111");
    EXPECT_EQ(SpriteOf(Cell(11)->Find("Picture")), "unLock");
    EXPECT_THAT(SelectedCells(), ElementsAre(0));
    ExpectDetailsOf(10101);

    Tap(Cell(9));
    EXPECT_EQ(Play.TextOf("Details/Output"), "1.21M");
    EXPECT_EQ(Play.TextOf("Details/Size"), "2300 g");
    Tap(Cell(24));
    EXPECT_EQ(Play.TextOf("Toast"), Text::Get(Text::CatUnknown));
    EXPECT_THAT(SelectedCells(), ElementsAre(9));
    ExpectDetailsOf(10110);

    Tap("ShareBtn");
    EXPECT_TRUE(IsShown("ShareDialog"));
}

TEST_F(HandbookTest, TheCarouselTurnsOnlyToPlanetsReached) {
    StartWith({{10125, 1}, {10203, 1}}, 0);
    ChooseFromMenu("Handbook");
    // The current planet stands in the middle, at place 3. Planet 1 is then at place 2, and two
    // placeholders fill the places before it.
    const auto onSecond = ElementsAre("", "", "planet_01", "planet_02", "locked", "locked", "locked");
    EXPECT_THAT(Carousel(), onSecond);
    // Choosing cell 1 first makes an unwanted turn or reset visible. Star(0) is a placeholder and
    // Star(5) is locked, so the details must stay those of 10202.
    Tap(Cell(1));
    Tap(Star(0));
    Tap(Star(5));
    EXPECT_EQ(Play.TextOf("Toast"), Text::Get(Text::PlanetLocked));
    EXPECT_THAT(Carousel(), onSecond);
    ExpectDetailsOf(10202);
    // Tapping the planet already in the middle returns the selection to its first cat.
    Tap(Star(3));
    ExpectDetailsOf(10201);

    Tap(Star(2));
    EXPECT_THAT(Carousel(), ElementsAre("", "", "", "planet_01", "planet_02", "locked", "locked"));
    // The middle planet is drawn one and a half times as wide as its neighbour.
    EXPECT_NEAR(Drive::WindowRect(*Star(3))->Size.x, 1.5 * Drive::WindowRect(*Star(4))->Size.x, 0.1);
    EXPECT_EQ(Play.TextOf("StarName"), Lookup::PlanetAfter(0)->Name());
    EXPECT_EQ(SpriteOf(Cell(24)->Find("Picture")), "cat_10125");
    EXPECT_THAT(SelectedCells(), ElementsAre(0));
    ExpectDetailsOf(10101);

    Tap("CloseBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre());
    EXPECT_EQ(LastSound(), "ui_close");
}

TEST_F(HandbookTest, OpensOnTheLastPlanet) {
    StartWith({{11001, 1}}, 0);
    ChooseFromMenu("Handbook");
    // Nothing follows planet 10, so the three places after the middle are placeholders.
    EXPECT_THAT(Carousel(), ElementsAre("planet_07", "planet_08", "planet_09", "planet_10", "", "", ""));
    ExpectDetailsOf(11001);
}

} // namespace
} // namespace Game::Testing
