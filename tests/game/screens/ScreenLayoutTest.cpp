/*
 * Measures the laid-out main panel and pop-ups: how large buttons and letters are, whether they
 * lie on the screen, which view a touch reaches, and which pop-up is visible in a stack. The
 * PopUps list drives the tests for reach and text size, so a new pop-up is covered by them once it
 * is added there. Views are opened one at a time, left to settle, measured and popped again.
 */
#include "engine/text/Font.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/EventSystem.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/LogCapture.h"
#include "ui/reel/ReelScroller.h"
#include "ui/view/ViewManager.h"

namespace Game::Testing {
namespace {

// Compared with RectTransform::Size plus the touch margin, not with pixels of the window.
constexpr float SmallestTarget = 72;
/// Pixels of a capital letter.
constexpr float SmallestLetters = 10;

/// Every pop-up that a player can meet.
const char* const PopUps[] = {ViewName::CatShop,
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
                              ViewName::UniverseMap,
                              ViewName::GameMaster};

class ScreenLayoutTest : public ScreenTest {
protected:
    // Checks each button below the view for its size and its place. Failures carry the button's
    // path.
    void ExpectButtonsInReach(const SceneObject& rView) const {
        const Rect screen = Play.Get("RootCanvas")->GetComponent<RectTransform>()->ScreenRect();
        for (const Handle<Button>& button : rView.GetComponentsInChildren<Button>()) {
            const SceneObject& object = *button->Owner();
            SCOPED_TRACE(object.Path());
            const RectTransform& rect = *object.GetComponent<RectTransform>();
            const Handle<Graphic> graphic = object.GetComponent<Graphic>();
            // The margin widens the target on both sides, so a button 60 wide with a margin of 6
            // just reaches 72. Without a graphic there is no margin.
            const Vec2 target = rect.Size() + 2 * (graphic ? graphic->TouchMargin : 0);
            EXPECT_GE(std::min(target.x, target.y), SmallestTarget);
            // Entries of a scroller may lie outside the screen until they are scrolled in, so only
            // their size is checked.
            if (object.GetComponentInParent<ReelScroller>())
                continue;
            const Rect area = rect.ScreenRect();
            // The corners are drawn in by one pixel, so that rounding at the screen's edge does
            // not count as out of reach.
            EXPECT_TRUE(screen.Contains(area.Min + 1.0f) && screen.Contains(area.Max() - 1.0f));
        }
    }

    /// Each shown text whose capitals are drawn less than SmallestLetters pixels high, with its path and that height.
    static std::vector<std::string> SmallTexts(const SceneObject& rView) {
        // Measured large, so that rounding to whole pixels hardly affects the ratio of a capital's
        // height to the font size.
        constexpr int MeasuredPixels = 200;
        Font& font = *Font::Default();
        const Glyph& capital =
            *font.GlyphFor({.Index = font.Face(0).GlyphIndex(U'H'), .Size = MeasuredPixels * GlyphKey::StepsPerPixel});
        // Less the clear pixel that a glyph's picture has above and below.
        const float capitalHeight = (capital.Area.Size.y - 2) / MeasuredPixels;
        const SceneObject& canvas = *rView.GetComponentInParent<Canvas>()->Owner();
        // Dividing by the canvas's world scale leaves a label's scale relative to its canvas. If
        // both are 0.01 and the factor is 0.5, one unit of the label covers half a pixel.
        const float pixelsPerUnit = canvas.GetComponent<Canvas>()->ScaleFactor() / canvas.WorldScale().y;
        std::vector<std::string> small;
        for (const Handle<Label>& label : rView.GetComponentsInChildren<Label>()) {
            if (label->Text().empty())
                continue;
            TextMesh mesh;
            // The text is really set in its rectangle, because the size wanted here is the one in
            // the finished mesh and not the one in the settings.
            Typesetter(label->Text(), label->Settings()).Build(label->GetRect().LocalRect(), 1, mesh);
            // With capitals 0.7 of the font size, a text of size 28 at half a pixel per unit gives
            // 0.7 × 28 × 0.5 = 9.8 pixels and is reported.
            const float pixels = capitalHeight * mesh.Size * label->Owner()->WorldScale().y * pixelsPerUnit;
            if (pixels < SmallestLetters)
                small.push_back(fmt::format("{0} \"{1}\" {2:.1f} px", label->Owner()->Path(), label->Text(), pixels));
        }
        return small;
    }

    /// The view that a touch at that point lands on; empty for the stage.
    static std::string ViewAt(Vec2 rScreenPoint) {
        // Climbs from the object hit to the one directly below a parent whose name starts with two
        // underscores, which is the view. Every touchable object needs such a parent somewhere
        // above it. A touch that hits nothing skips the loop.
        Handle<SceneObject> object = EventSystem::HitTest(rScreenPoint).Target;
        while (object && !object->Parent()->Name().starts_with("__"))
            object = object->Parent();
        return object ? object->Name() : "";
    }
};

TEST_F(ScreenLayoutTest, ButtonsAreInReachAndPopUpsBlockTheStageInEveryWindow) {
    StartWith({{10110, 1}}, 0);
    Play.AllowError("leaderboard service");
    // Upright windows in three shapes, and one that is wider than high.
    for (const glm::ivec2 size : {glm::ivec2(720, 1280), {405, 720}, {1080, 2340}, {1280, 720}}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(size);
        Settle();
        ExpectButtonsInReach(*Play.Get(ViewName::MainPanel));
        for (const char* name : PopUps) {
            // Comparing the pointers is enough, since the list is filled from the same constant.
            if (name == ViewName::UniverseMap)
                continue;
            Popups::Open(name);
            Settle();
            ExpectButtonsInReach(*Play.Get(name));
            const Rect screen = Play.Get("RootCanvas")->GetComponent<RectTransform>()->ScreenRect();
            // Two opposite corners and the centre; if the pop-up takes all three touches, none
            // gets through to the stage.
            for (const Vec2 point : {screen.Min + 2.0f, screen.Center(), screen.Max() - 2.0f})
                EXPECT_EQ(ViewAt(point), name);
            // Removes the pop-up so that the next one is measured alone.
            ViewManager::Instance().Pop();
        }
    }
    Orvane::Testing::TookErrors("leaderboard service");
}

TEST_F(ScreenLayoutTest, NoTextIsSmallerThanTenPixelsInTheSmallestWindow) {
    StartWith({{10110, 1}}, 0);
    Play.AllowError("leaderboard service");
    Data().Diamond = 40;
    // Owned technologies describe their levels in longer texts.
    Me().AddTech(1);
    Me().AddTech(2);
    Screen::SetSize(Screen::SmallestSize);
    // Waits for the floating gold text, so that it is among the texts measured.
    Play.Until("ValueText");
    std::vector<std::string> small = SmallTexts(*Play.Get("RootCanvas"));
    for (const char* name : PopUps) {
        Popups::Open(name);
        Settle();
        // Collected over all views, so that one failure lists every text that is too small.
        std::ranges::move(SmallTexts(*Play.Get(name)), std::back_inserter(small));
        ViewManager::Instance().Pop();
    }
    EXPECT_THAT(small, testing::IsEmpty());
    Orvane::Testing::TookErrors("leaderboard service");
}

TEST_F(ScreenLayoutTest, FloatingTextsLetTouchesThrough) {
    StartWith({{10101, 1}}, 0);
    for (const char* path : {"Bubble", "ValueText"}) {
        Play.Until(path);
        Play.Wait(0.3);
        // The centre is flipped vertically because HitTest counts the height from the other end.
        // The touch may land on the stage or on the main panel, but not on the text's own view.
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
    // The lower pop-up stays in the list of open ones and is only made transparent, so closing the
    // upper one can bring it back.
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
    // One frame is too short for the handbook to finish easing in. Its animation must not make it
    // visible again once the next pop-up covers it.
    Play.RunFrame();
    Popups::Open(ViewName::GoldUnits);
    Settle();
    EXPECT_EQ(alphaOf(ViewName::Handbook), 0);
}

} // namespace
} // namespace Game::Testing
