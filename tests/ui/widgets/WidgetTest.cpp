/*
 * Checks small widgets one at a time on a test canvas that holds a rectangle of 300 by 40. A test
 * sets the widget's fields, runs frames where the widget does its work over time, and then reads
 * rectangles, texts or attached components. The expected sizes are worked out by hand from the
 * inputs, so a change to a margin or limit in a widget shows up here as a number.
 */
#include "core/async/CoroutineManager.h"
#include "engine/input/Screen.h"
#include "engine/ui/graphics/Shadow.h"
#include "tests/support/Frames.h"
#include "tests/support/TestCanvas.h"
#include "ui/UIScreenAdaptor.h"
#include "ui/widgets/ClickMenu.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/RectTransformSizeFollow.h"
#include "ui/widgets/TextStyleSelector.h"
#include "ui/widgets/Toast.h"
#include "ui/widgets/WText.h"

#include <gtest/gtest.h>

namespace Orvane::UI {
namespace {

using namespace Testing;

class WidgetTest : public testing::Test {
protected:
    TestCanvas mCanvas;
    // Initialised from mCanvas, which therefore has to be declared first.
    Handle<SceneObject> mObject = mCanvas.AddRect({{0, 0}, {300, 40}});
};

TEST_F(WidgetTest, TheToastFitsItsTextFadesAndIsReplacedByTheNext) {
    Core::CoroutineManager::Instance().Initialize();
    const Handle<Toast> toast = mObject->AddComponent<Toast>();
    toast->TipBG = mObject->AddComponent<Image>();
    toast->TipGroup = mObject->AddComponent<CanvasGroup>();
    toast->TipText = mCanvas.AddRect({{0, 0}, {650, 80}}, mObject)->AddComponent<Label>();
    // Adding the component already hides its object, before any Show.
    EXPECT_FALSE(mObject->IsActiveSelf());

    // The text breaks at its one space, since it is wider than the 650 its label allows. The
    // background is then 650 + 20 = 670 wide and two lines high.
    toast->Show(std::string(30, 'm') + ' ' + std::string(10, 'm'), 1);
    const Vec2 wrapped = toast->TipBG->GetRect().Size();
    RunSeconds(0.9);
    // Comes 0.1 s before the first message would end. What is left of that one must not cut into
    // the fading of the new one.
    toast->Show("Purr", 1.5f);
    EXPECT_EQ(wrapped.x, 670);
    // The short text fits on one line, so the background takes the text's preferred size plus 20
    // in each direction.
    EXPECT_EQ(toast->TipBG->GetRect().Size(),
              Vec2(toast->TipText->PreferredWidth(), toast->TipText->PreferredHeight()) + 20.0f);
    EXPECT_GT(wrapped.y, toast->TipBG->GetRect().Size().y);

    RunFrames(16);
    EXPECT_NEAR(toast->TipGroup->Alpha, 2.0f / 3, 0.001f);
    RunFrames(31);
    EXPECT_FALSE(mObject->IsActiveSelf());
}

TEST_F(WidgetTest, ARectangleFollowsAnotherUpToItsLimit) {
    const Handle<SceneObject> follower = mCanvas.AddRect({});
    const Handle<RectTransformSizeFollow> follow = follower->AddComponent<RectTransformSizeFollow>();
    follow->FollowTarget = mObject->GetComponent<RectTransform>();
    follow->PaddingRect.Size = {20, 10};
    follow->LimitMaxWidth = true;
    follow->MaxWidth = 250;
    RunFrames();
    // The target's 300 by 40 plus the padding of 20 by 10 gives 320 by 50. Only the width is
    // limited, so it is cut to 250 and the height stays.
    EXPECT_EQ(PixelsOf(follower).Size, Vec2(250, 50));
}

TEST_F(WidgetTest, ALanguageTextOverridesTheStoredOne) {
    const Handle<WText> label = mObject->AddComponent<WText>();
    label->SetMultiLangID(3100);
    // An ID alone changes nothing; until the switch is turned on, the stored text is shown. Here
    // the text for the ID comes out as the ID itself.
    label->SetText("stored");
    EXPECT_EQ(label->Text(), "stored");
    label->SetUseMultiLang(true);
    EXPECT_EQ(label->Text(), "3100");
}

TEST_F(WidgetTest, AStyleAddsAndRemovesEffectsAndAnOutlineStandsInForTheShadow) {
    mObject->AddComponent<Label>();
    const Handle<TextStyleSelector> selector = mObject->AddComponent<TextStyleSelector>();
    selector->ApplyStyle({.ID = 4, .FontSize = 50, .UseGradient = true, .UseOutline = true, .UseShadow = true});
    EXPECT_TRUE(mObject->GetComponent<Gradient>() && mObject->GetComponent<Outline>());
    // An Outline is found as a Shadow too, so a count of 1 means that no separate shadow was added
    // beside it, although the style asks for both.
    EXPECT_EQ(mObject->GetComponents<Shadow>().size(), 1U);
    EXPECT_EQ(selector->Text->Settings().Size, 50);

    // Fields left out fall back to their defaults, so this style drops gradient and outline. With
    // the outline gone, the shadow appears in its own right.
    selector->ApplyStyle({.FontSize = 20, .UseShadow = true, .ShadowDistance = {3, -3}});
    EXPECT_FALSE(mObject->GetComponent<Gradient>() || mObject->GetComponent<Outline>());
    EXPECT_EQ(mObject->GetComponent<Shadow>()->EffectDistance(), Vec2(3, -3));
}

TEST_F(WidgetTest, AMenuOpensTowardsTheRoomThereIs) {
    const Handle<ClickMenu> menu = mCanvas.Root->AddComponent<ClickMenu>();
    RunFrames();
    // The corner is the menu's lower left one, with y pointing up, and the menu measures 200 by
    // 100. It prefers to open right and down: a click at 300, 600 gives 300, 500. Too far right,
    // it opens to the left, 700 - 200 = 500; too low, it opens upwards and keeps the click's y of
    // 20.
    const std::pair<Vec2, Vec2> cornerForClick[] = {
        {{300, 600}, {300, 500}}, {{700, 600}, {500, 500}}, {{700, 20}, {500, 20}}, {{20, 20}, {20, 20}}};
    for (const auto& [click, corner] : cornerForClick)
        EXPECT_EQ(PixelsOf(menu->CreateMenu(Vec3(click, 0), mObject, 200, 100)), (Rect{corner, {200, 100}}));
}

TEST_F(WidgetTest, TheScreenAdaptorKeepsTheCameraWithinItsBand) {
    const Handle<UIScreenAdaptor> adaptor = mCanvas.View->Owner()->AddComponent<UIScreenAdaptor>();
    // At 1024 by 768 the height is cut to about 625, a ratio of 1.64; at 2160 by 1080 the width is
    // cut to about 1929, a ratio of 1.79. 1920 by 1080 has 1.78, lies between the two and is left
    // whole.
    const std::pair<glm::ivec2, Vec2> viewportForScreen[] = {
        {{1024, 768}, {1, 0.81333f}}, {{2160, 1080}, {0.89286f, 1}}, {{1920, 1080}, {1, 1}}};
    for (const auto& [screen, size] : viewportForScreen) {
        Screen::SetSize(screen);
        adaptor->UpdateCamera();
        EXPECT_LT(glm::distance(mCanvas.View->Viewport.Size, size), 1e-4f);
        // The viewport must stay centred, so that what is cut off is shared equally between
        // opposite sides.
        EXPECT_LT(glm::distance(mCanvas.View->Viewport.Center(), Vec2(0.5f)), 1e-4f);
    }
}

} // namespace
} // namespace Orvane::UI
