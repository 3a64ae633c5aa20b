/*
 * Checks which technologies the panel lists, what a tap on a row's button does, and how it copes
 * with a saved level that the tables lack. Prices and texts are taken from the same table rows
 * that the game reads, through Level, so the tests follow changes to the tables. Rows count from 0
 * while technology IDs count from 1, so Row(1) is technology 2. Records have to be edited after
 * StartWith and before the panel opens.
 */
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/flow/tables/RofManager.h"
#include "game/screens/common/HighCatRank.h"
#include "tests/game/screens/ScreenTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TechnologyPanelTest : public ScreenTest {
protected:
    static const RofTechLevelRow& Level(int nTechID, int nLevel) {
        return Deref(RofManager::Instance().FindTechLevel(nTechID, nLevel));
    }

    int RowCount() const { return Play.Get("DetailList/Content")->ChildCount(); }
};

TEST(HighCatRank, CountsLevelsAndPlanets) {
    EXPECT_EQ(HighCatRank(10101), 2);
    EXPECT_EQ(HighCatRank(10225), 32);
}

TEST_F(TechnologyPanelTest, ATechnologyIsListedOnceTheBestCatIsGoodEnough) {
    for (const auto& [bestCat, rows] : std::map<int, int>{{10103, 1}, {10104, 2}, {10109, 4}}) {
        // Each round launches again, so the panel of the round before is gone and its button can
        // be tapped anew.
        StartWith({{bestCat, 1}}, 0);
        Tap("TechnologyBtn");
        EXPECT_EQ(RowCount(), rows) << bestCat;
    }
}

TEST_F(TechnologyPanelTest, TapsBuyAndRaiseUntilTheGoldRunsOut) {
    // The gold is exactly the price of buying the technology plus that of the first raise. Two
    // taps bring it to 0, and the third has to end in the shortage pop-up.
    StartWith({{10120, 1}}, Level(2, 0).Price + Level(2, 1).Price);
    Tap("TechnologyBtn");
    Tap(Row(1)->Find("UpgradeBtn"));
    Tap(Row(1)->Find("UpgradeBtn"));
    EXPECT_EQ(Deref(Me().GetTechByID(2)).Level, 2);
    EXPECT_EQ(Data().Gold, 0);
    // A no-break space joins number and unit, so an ordinary space here would not match.
    EXPECT_THAT(TextOf(Row(1)->Find("Info")), testing::AllOf(HasSubstr("2.0\u00a0h"), HasSubstr("3.0\u00a0h")));

    Tap(Row(1)->Find("UpgradeBtn"));
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Technology, ViewName::GoldShortage));
}

TEST_F(TechnologyPanelTest, TooFewKindsGiveATipAndTheHighestLevelHasNoButton) {
    // With this much gold, a refused purchase can come from the number of cat kinds alone.
    StartWith({{10104, 1}}, 1e20);
    Data().TechList.push_back({.ID = 1, .Level = 9, .LastDoTime = Me().NowTimeStamp});
    Tap("TechnologyBtn");
    EXPECT_FALSE(Row(0)->Find("UpgradeBtn")->IsActive());

    Tap(Row(1)->Find("UpgradeBtn"));
    EXPECT_EQ(Me().GetTechByID(2), nullptr);
    EXPECT_EQ(Play.TextOf("Panel/Info"), Text::Format(Text::MoreKindsNeeded, Level(2, 0).UnlockCatNum));
    Tap("TipBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Technology));
}

TEST_F(TechnologyPanelTest, ASavedLevelWithoutARowShowsTheTechnologyAsNotOwned) {
    StartWith({{10109, 1}}, 0);
    // The table has no level 999, so the row is expected to show the text of level 0 and its
    // button to unlock the technology afresh.
    Data().TechList.push_back({.ID = 1, .Level = 999, .LastDoTime = Me().NowTimeStamp});
    // The handler is not unbound here, so it shares ownership of the list and stays valid after
    // the test body has returned.
    const auto unlocked = std::make_shared<std::vector<int>>();
    EventManager::Instance().Binding(GameEvent::UI_UNLOCK_TECH,
                                     [unlocked](const EventArg& rArg) { unlocked->push_back(rArg.Get<int>(0)); });
    Tap("TechnologyBtn");
    EXPECT_EQ(RowCount(), 4);
    EXPECT_EQ(TextOf(Row(0)->Find("Info")), Level(1, 0).PetPhrase());

    Tap(Row(0)->Find("UpgradeBtn"));
    EXPECT_THAT(*unlocked, ElementsAre(1));
    EXPECT_EQ(RowCount(), 4);
}

TEST_F(TechnologyPanelTest, TheDiamondHintPointsToTheWheelOnlyOnceThatIsUnlocked) {
    StartWith({{10104, 1}}, 0);
    Popups::ShowDiamondShortage();
    Settle();
    EXPECT_EQ(Play.TextOf("TipBtn/Face/Text"), "Go to Lucky Wheel");
    Tap("CloseBtn");
    EXPECT_EQ(LastSound(), "ui_close");

    // At this step of the guide the same call must open nothing, where before it opened the hint.
    Data().GameNavigationStep = 10;
    Popups::ShowDiamondShortage();
    Settle();
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

} // namespace
} // namespace Game::Testing
