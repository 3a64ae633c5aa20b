/*
 * Follows the pop-ups that reward the player. Meet reports a new cat, whose pop-up pays diamonds
 * when dismissed and can lead to a gift and on to a share invitation. A gift that closes sends
 * UI_UNLOCK_CAT_DELAY with a cat's ID, which the fixture gathers in Announced in the order of
 * arrival.
 */
#include "game/flow/tables/Parameter.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/gift/AwardItem.h"
#include "tests/game/screens/ScreenTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardPopupsTest : public ScreenTest {
protected:
    RewardPopupsTest() {
        StartWith({{10105, 1}}, 0);
        EventManager::Instance().Binding(GameEvent::UI_UNLOCK_CAT_DELAY,
                                         [this](const EventArg& rArg) { Announced.push_back(rArg.Get<int>(0)); });
    }

    // The planet follows from the ID; the map is always the first.
    void Meet(int nCatID) { Send(GameEvent::STAGE_CAT_UNLOCK, CatID::GetPlanetID(nCatID), 1, nCatID); }

    /// What the gift pop-ups have told the tutorial.
    std::vector<int> Announced;
};

TEST_F(RewardPopupsTest, DismissingANewCatPaysAndLeadsOn) {
    const int firstPlanet = ValueOf(Parameter::FirstPlanetShareDiamonds);
    const int laterPlanet = ValueOf(Parameter::NewCatDiamonds);
    const struct {
        int CatID;
        const char* Button;
        int Diamonds;
        bool OffersSharing, HasGift, Invites;
    } cases[] = {
        {10101, "ReceiveBtn", firstPlanet, false, false, false}, {10102, "CloseBtn", firstPlanet, true, false, false},
        {10103, "CloseBtn", firstPlanet, true, true, false},     {10110, "ReceiveBtn", firstPlanet, true, true, false},
        {10210, "ReceiveBtn", laterPlanet, true, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.CatID);
        Data().Diamond = 0;
        // All cases run in one game, so what the previous cat brought has to be cleared.
        Announced.clear();
        Meet(test.CatID);
        EXPECT_EQ(IsShown("ShareBtn"), test.OffersSharing);
        Tap(test.Button);
        EXPECT_EQ(Data().Diamond, test.Diamonds);
        // The steps below need the gift on screen, so a mismatch ends the test here.
        ASSERT_EQ(IsShown(ViewName::Gift), test.HasGift);
        if (!test.HasGift)
            continue;
        Play.Tap(Vec2(10, 10));
        // The announcement comes some time after the tap: not yet after 0.9 s, but once the screen
        // has settled.
        Play.Wait(0.9);
        EXPECT_THAT(Announced, IsEmpty());
        Settle();
        EXPECT_THAT(Announced, ElementsAre(test.CatID));
        EXPECT_EQ(IsShown(ViewName::ShareInvitation), test.Invites);
    }
}

TEST_F(RewardPopupsTest, ASecondNewCatTakesOverTheOpenPopUpAndSharingPaysNothing) {
    Meet(10106);
    Meet(10107);
    EXPECT_EQ(Play.TextOf("CatName"), Lookup::CatRow(10107)->Name());
    Tap("ShareBtn");
    Tap("ShareDialog/Panel/Cancel");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::NewCat));
    // After two cats and a cancelled share the balance is one reward, and the second cat's pop-up
    // is still open.
    EXPECT_EQ(Data().Diamond, ValueOf(Parameter::NewCatDiamonds));
}

TEST_F(RewardPopupsTest, DiamondsDoNotWrapRound) {
    // Any reward added to the largest int would overflow, so the balance has to stop there.
    Data().Diamond = std::numeric_limits<int>::max();
    Meet(10102);
    Tap("ReceiveBtn");
    EXPECT_EQ(Data().Diamond, std::numeric_limits<int>::max());
}

TEST_F(RewardPopupsTest, AGiftKeepsItsOwnContentUnderANewerOne) {
    Popups::ShowGift({.Icon = "shop-gold", .Name = "first"}, 10103);
    Settle();
    Popups::ShowGift({.Icon = "shop-gold", .Name = "second"});
    Settle();
    Play.Tap(Vec2(10, 10));
    Settle();
    EXPECT_EQ(Play.TextOf("GiftName"), "first");
    Tap("GiftName");
    Play.Wait(1);
    // The newer gift lies on top and closes first. It was given no cat, so it announces 0, and the
    // older one then announces its own 10103.
    EXPECT_THAT(Announced, ElementsAre(0, 10103));
}

TEST_F(RewardPopupsTest, EachKindOfPrizeIsGranted) {
    using enum GainAward::Kind;
    // For gold the time is in hours of production: 10 × 12 × 3600 = 432,000.
    Me().StageMgr.FindMap(1, 1)->ProductionPS = 10;
    for (const auto& [kind, count, time] :
         {std::tuple(SpeedUp, 3, 60), {SuperBoxes, 4, 0}, {Diamonds, 20, 0}, {Gold, 1, 12}})
        GainAward{kind, count, time, "prize", "shop-gold"}.Grant();
    // No frame runs between granting and checking, so the speed-up still has its full 60 and the
    // gold can be compared exactly.
    EXPECT_THAT(Data().SpeedUpList, ElementsAre(SpeedUpRatio{3, 60}));
    EXPECT_EQ(Data().SuperBox.size(), 4u);
    EXPECT_EQ(Data().Diamond, 20);
    EXPECT_EQ(Data().Gold, 10 * 12 * 3600);
}

} // namespace
} // namespace Game::Testing
