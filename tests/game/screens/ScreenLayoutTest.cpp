#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/pointer/EventSystem.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/LogCapture.h"
#include "ui/reel/ReelScroller.h"
#include "ui/view/ViewManager.h"

namespace Game::Testing {
namespace {

constexpr float SmallestTarget = 72;

class ScreenLayoutTest : public ScreenTest {
protected:
    void ExpectButtonsInReach(const SceneObject& rView) const {
        const Rect screen = Play.Get("RootCanvas")->GetComponent<RectTransform>()->ScreenRect();
        for (const Handle<Button>& button : rView.GetComponentsInChildren<Button>()) {
            const SceneObject& object = *button->Owner();
            SCOPED_TRACE(object.Path());
            const RectTransform& rect = *object.GetComponent<RectTransform>();
            const Handle<Graphic> graphic = object.GetComponent<Graphic>();
            const Vec2 target = rect.Size() + 2 * (graphic ? graphic->TouchMargin : 0);
            EXPECT_GE(std::min(target.x, target.y), SmallestTarget);
            if (object.GetComponentInParent<ReelScroller>())
                continue;
            const Rect area = rect.ScreenRect();
            EXPECT_TRUE(screen.Contains(area.Min + 1.0f) && screen.Contains(area.Max() - 1.0f));
        }
    }

    /// The view that a touch at that point lands on; empty for the stage.
    static std::string ViewAt(Vec2 rScreenPoint) {
        Handle<SceneObject> object = EventSystem::HitTest(rScreenPoint).Target;
        while (object && !object->Parent()->Name().starts_with("__"))
            object = object->Parent();
        return object ? object->Name() : "";
    }
};

TEST_F(ScreenLayoutTest, ButtonsAreInReachAndPopUpsBlockTheStageInEveryWindow) {
    StartWith({{10110, 1}}, 0);
    Play.AllowError("leaderboard service");
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), {405, 720}, {1080, 2340}, {1280, 720}}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(size);
        Settle();
        ExpectButtonsInReach(*Play.Get(ViewName::MainPanel));
        for (const char* name : {ViewName::CatShop,
                                 ViewName::Technology,
                                 ViewName::GoldShortage,
                                 ViewName::Hint,
                                 ViewName::Gift,
                                 ViewName::NewCat,
                                 ViewName::ShareInvitation,
                                 ViewName::TreasureBox,
                                 ViewName::GoldUnits,
                                 ViewName::DiamondExchange,
                                 ViewName::TradeSuccessful,
                                 ViewName::SpeedUp,
                                 ViewName::OfflineEarnings,
                                 ViewName::LuckyWheel,
                                 "ShopTipMessageBox",
                                 ViewName::PlanetCondition,
                                 ViewName::OccupyPlanet,
                                 ViewName::PlanetComplete,
                                 ViewName::Handbook,
                                 ViewName::Leaderboard,
                                 ViewName::Settings,
                                 ViewName::AvatarPicker,
                                 ViewName::GameMaster}) {
            Popups::Open(name);
            Settle();
            ExpectButtonsInReach(*Play.Get(name));
            const Rect screen = Play.Get("RootCanvas")->GetComponent<RectTransform>()->ScreenRect();
            for (const Vec2 point : {screen.Min + 2.0f, screen.Center(), screen.Max() - 2.0f})
                EXPECT_EQ(ViewAt(point), name);
            ViewManager::Instance().Pop();
        }
    }
    Orvane::Testing::TookErrors("leaderboard service");
}

TEST_F(ScreenLayoutTest, FloatingTextsLetTouchesThrough) {
    StartWith({{10101, 1}}, 0);
    for (const char* path : {"Bubble", "ValueText"}) {
        Play.Until(path);
        Play.Wait(0.3);
        EXPECT_THAT(ViewAt(Screen::FlipY(Play.CenterOf(path))), testing::AnyOf("", ViewName::MainPanel)) << path;
    }
}

TEST_F(ScreenLayoutTest, APopUpUnderAnotherStaysOutOfSightUntilThatOneCloses) {
    StartWith({{10110, 1}}, 0);
    Data().Diamond = 40;
    const auto alphaOf = [this](std::string_view rView) { return Play.Get(rView)->GetComponent<CanvasGroup>()->Alpha; };
    Tap("Diamonds/Amount");
    EXPECT_EQ(alphaOf(ViewName::DiamondExchange), 1);
    Tap("TradeBtn");
    EXPECT_THAT(OpenPopups(), testing::ElementsAre(ViewName::DiamondExchange, ViewName::TradeSuccessful));
    EXPECT_EQ(alphaOf(ViewName::DiamondExchange), 0);
    EXPECT_EQ(alphaOf(ViewName::TradeSuccessful), 1);
    Tap("GiftName");
    EXPECT_THAT(OpenPopups(), testing::ElementsAre(ViewName::DiamondExchange));
    EXPECT_EQ(alphaOf(ViewName::DiamondExchange), 1);

    // One that comes while the other still eases in.
    Popups::Open(ViewName::Settings);
    Settle();
    EXPECT_EQ(alphaOf(ViewName::DiamondExchange), 0);
    EXPECT_EQ(alphaOf(ViewName::Settings), 1);
    Popups::Open(ViewName::Handbook);
    Play.RunFrame();
    Popups::Open(ViewName::GoldUnits);
    Settle();
    EXPECT_EQ(alphaOf(ViewName::Handbook), 0);
}

} // namespace
} // namespace Game::Testing
