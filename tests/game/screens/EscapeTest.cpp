/*
 * Presses Escape in different situations and checks what closes. The fixture's Escape strikes the
 * key and settles, so that the effects have played out before popups are counted. The tests go
 * from single popups to stacked ones, and on to a popup that does not yield, a text field, the
 * share dialog and an advert. Throughout, one press may act on the topmost thing alone.
 */
#include "engine/ui/controls/InputField.h"
#include "game/flow/sdk/GameSDK.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/LogCapture.h"
#include "ui/view/ViewManager.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EscapeTest : public ScreenTest {
protected:
    EscapeTest() { StartWith({{10110, 1}}, 0); }

    void Escape() {
        Play.Strike(Key::Escape);
        Settle();
    }
};

TEST_F(EscapeTest, ClosesEachPopUpAsItsOwnButtonWould) {
    // The leaderboard is one of the popups opened below, and its complaint about the service must
    // not fail the test.
    Play.AllowError("leaderboard service");
    for (const char* name :
         {ViewName::CatShop, ViewName::Technology, ViewName::SpeedUp, ViewName::GoldUnits, ViewName::DiamondExchange,
          ViewName::GoldShortage, ViewName::Hint, ViewName::LuckyWheel, ViewName::TreasureBox,
          ViewName::ShareInvitation, ViewName::PlanetCondition, ViewName::Handbook, ViewName::Leaderboard,
          ViewName::Settings, ViewName::AvatarPicker, ViewName::UniverseMap}) {
        SCOPED_TRACE(name);
        Popups::Open(name);
        Settle();
        // Without this check, a popup that never opened would pass the one after Escape.
        ASSERT_THAT(OpenPopups(), ElementsAre(name));
        Escape();
        EXPECT_THAT(OpenPopups(), IsEmpty());
    }
    Orvane::Testing::TookErrors("leaderboard service");
}

TEST_F(EscapeTest, PaysWhatTheButtonPaysAndLeadsOnAsItDoes) {
    // Starting from zero makes any payment visible, whatever the reward's size.
    Data().Diamond = 0;
    Send(GameEvent::STAGE_CAT_UNLOCK, 1, 1, 10110);
    ASSERT_THAT(OpenPopups(), ElementsAre(ViewName::NewCat));
    Escape();
    EXPECT_GT(Data().Diamond, 0);
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Gift)) << "the new cat's reward comes with a gift";
    Escape();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(EscapeTest, TakesOnlyTheTopmostPopUpAndDoesNothingOnTheMainPanel) {
    Popups::Open(ViewName::Settings);
    Settle();
    Popups::Open(ViewName::Handbook);
    Settle();
    Escape();
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Settings));
    Escape();
    EXPECT_THAT(OpenPopups(), IsEmpty());

    // The drawer's position tells whether the menu is open. It is compared across an Escape twice,
    // first shut and then open.
    const Vec2 drawer = Play.CenterOf("SideMenu/Rail/Drawer");
    Escape();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Play.CenterOf("SideMenu/Rail/Drawer"), drawer) << "the side menu stays shut";
    Tap("MenuBtn");
    const Vec2 openDrawer = Play.CenterOf("SideMenu/Rail/Drawer");
    // If the menu had not moved, the comparison after the next Escape would prove nothing.
    ASSERT_NE(openDrawer, drawer);
    Escape();
    EXPECT_EQ(Play.CenterOf("SideMenu/Rail/Drawer"), openDrawer) << "and an open one stays open";
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(EscapeTest, APopUpWithoutAWayBackKeepsEscapeFromItselfAndFromThoseBelow) {
    Popups::Open(ViewName::Settings);
    Settle();
    Popups::Open(ViewName::PlanetComplete);
    Settle();
    Escape();
    // Settings closes on Escape when it is on top, so its staying here shows that the key was not
    // passed down to it.
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Settings, ViewName::PlanetComplete));
}

TEST_F(EscapeTest, WhileTypingEndsOnlyTheTyping) {
    Popups::Open(ViewName::GameMaster);
    Settle();
    Tap(Play.Get("CommandField"));
    const Handle<InputField> field = Play.Get("CommandField")->GetComponent<InputField>();
    ASSERT_TRUE(field->IsEditing());
    // The first press is spent on ending the edit, and the console closes only on the second.
    Escape();
    EXPECT_FALSE(field->IsEditing());
    EXPECT_TRUE(IsShown(ViewName::GameMaster));
    Escape();
    EXPECT_FALSE(IsShown(ViewName::GameMaster));
}

TEST_F(EscapeTest, CancelsTheShareDialogAndClosesAnAdvertOnlyOnceItCanBeClosed) {
    Popups::Open(ViewName::ShareInvitation);
    Settle();
    Tap("ShareBtn");
    ASSERT_TRUE(IsShown("ShareDialog"));
    Escape();
    EXPECT_FALSE(IsShown("ShareDialog"));
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::ShareInvitation)) << "only the dialog on top";
    // Takes the invitation away, so that the advert starts with no popup beneath it.
    ViewManager::Instance().Pop();

    GameSDK::Instance().AdShow("SpeedUp", nullptr);
    Play.Until("AdvertCard");
    Escape();
    EXPECT_TRUE(IsShown("AdvertCard")) << "the countdown runs";
    // The close button appears when the countdown is over, and from then on Escape works too.
    Play.Until("AdvertCard/Close");
    Escape();
    EXPECT_FALSE(IsShown("AdvertCard"));
}

} // namespace
} // namespace Game::Testing
