#include "engine/input/Input.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/ClipArea.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/PanArea.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/EventSystem.h"
#include "tests/support/Frames.h"
#include "tests/support/Gestures.h"
#include "tests/support/TestCanvas.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using namespace Testing;
using testing::ElementsAre;

class PointerTest : public testing::Test {
protected:
    Handle<Button> AddButton(const Rect& rArea, const Handle<SceneObject>& rParent = {}) {
        Handle<Button> button = mCanvas.AddBox(rArea, rParent)->AddComponent<Button>();
        button->OnClick.AddListener([this] { ++mClicks; });
        return button;
    }

    static Handle<SceneObject> At(Vec2 rPoint) { return EventSystem::HitTest(rPoint).Target; }

    TestCanvas mCanvas;
    Handle<SceneObject> mPanel = mCanvas.AddBox({{100, 100}, {200, 200}});
    int mClicks = 0;
};

TEST_F(PointerTest, TheTopmostGraphicInsideEveryClipIsHit) {
    const Handle<SceneObject> overhang = mCanvas.AddBox({{150, 0}, {150, 50}}, mPanel);
    EXPECT_EQ(At({280, 120}), overhang);
    EXPECT_EQ(At({350, 120}), overhang);

    mPanel->AddComponent<ClipArea>();
    EXPECT_EQ(At({280, 120}), overhang);
    EXPECT_EQ(At({350, 120}), nullptr);

    overhang->AddComponent<CanvasGroup>()->TakesTouches = false;
    EXPECT_EQ(At({280, 120}), mPanel);
    mPanel->SetLocalScale(Vec3(0));
    EXPECT_EQ(At({200, 200}), nullptr);
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAWorkingButton) {
    const Handle<Button> button = AddButton({{0, 0}, {100, 100}}, mPanel);
    mCanvas.AddBox({{0, 0}, {50, 50}}, button->Owner());

    Drag({120, 120}, {180, 180});
    EXPECT_EQ(mClicks, 1) << "from its child to itself";
    Drag({120, 120}, {250, 250});
    Drag({250, 250}, {120, 120});
    mPanel->AddComponent<CanvasGroup>()->Interactable = false;
    TapAt({120, 120});
    EXPECT_EQ(mClicks, 1);
}

TEST_F(PointerTest, AButtonMayDestroyItsPanelAndTheTouchStillCountsAsOverTheInterface) {
    AddButton({{0, 0}, {100, 100}}, mPanel)->OnClick.AddListener([this] { mPanel->Destroy(); });
    PressAt({120, 120});
    Input::Post(MouseButtonEvent{MouseButton::Left, false, {120, 120}});
    RunFrames();

    EXPECT_FALSE(mPanel);
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    RunFrames();
    PressAt({120, 120});
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(PointerTest, PanningCancelsTheClickCoastsAndStopsAtTheEdge) {
    const Handle<SceneObject> content = mCanvas.AddRect({{0, 0}, {600, 200}}, mPanel);
    mPanel->AddComponent<PanArea>()->Content = content->GetComponent<RectTransform>();
    AddButton({{0, 0}, {600, 200}}, content);

    Drag({280, 150}, {180, 190});
    const float released = PixelsOf(content).Min.x;
    RunSeconds(0.2);
    EXPECT_EQ(mClicks, 0);
    EXPECT_LE(released, 0);
    EXPECT_LT(PixelsOf(content).Min.x, released);

    TurnWheel({200, 200}, -10);
    EXPECT_EQ(PixelsOf(content).Min, Vec2(-300, 100));
    TapAt({200, 200});
    EXPECT_EQ(mClicks, 1);
}

TEST_F(PointerTest, AGroupKeepsOneToggleOnAndOnlyRealChangesAreReported) {
    const Handle<ToggleGroup> group = mPanel->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    const auto addToggle = [&](const std::string& rName, float fX) {
        Handle<Toggle> toggle = mCanvas.AddBox({{fX, 0}, {50, 50}}, mPanel)->AddComponent<Toggle>();
        toggle->SetGroup(group);
        toggle->OnValueChanged.AddListener([&, rName](bool bIsOn) { changes.push_back(rName + (bIsOn ? "+" : "-")); });
        return toggle;
    };
    const Handle<Toggle> first = addToggle("a", 0);
    const Handle<Toggle> second = addToggle("b", 100);

    Tap(first->Owner());
    Tap(first->Owner());
    first->SetIsOn(true);
    Tap(second->Owner());

    EXPECT_THAT(changes, ElementsAre("a+", "a-", "b+"));
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndAScrollbarKeepsItsGrip) {
    const Handle<SceneObject> part = mCanvas.AddRect({}, mPanel);
    const Handle<Slider> slider = mPanel->AddComponent<Slider>();
    slider->FillRect = part->GetComponent<RectTransform>();
    Drag({110, 150}, {250, 150});
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-4);
    EXPECT_EQ(PixelsOf(part).Size.x, 150);
    slider->Destroy();

    const Handle<Scrollbar> bar = mPanel->AddComponent<Scrollbar>();
    bar->HandleRect = part->GetComponent<RectTransform>();
    bar->SetSize(0.5f);
    Drag({110, 150}, {160, 150});
    EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-4);
    EXPECT_EQ(PixelsOf(part).Min.x, 150);
}

TEST_F(PointerTest, AnInputFieldEditsWholeCharactersBetweenAClickAndReturn) {
    const Handle<InputField> field = mPanel->AddComponent<InputField>();
    field->TextLabel = mCanvas.AddRect({{0, 0}, {200, 50}}, mPanel)->AddComponent<Label>();
    field->CharacterLimit = 3;
    std::vector<std::string> submitted;
    field->OnEndEdit.AddListener([&](const std::string& rText) { submitted.push_back(rText); });
    const auto send = [](InputEvent rEvent) {
        Input::Post(std::move(rEvent));
        RunFrames();
    };

    send(TextEvent{"unseen"});
    Tap(mPanel);
    send(TextEvent{"a猫éx"});
    send(KeyEvent{Key::Backspace, true});
    send(KeyEvent{Key::Return, true});
    send(TextEvent{"z"});

    EXPECT_THAT(submitted, ElementsAre("a猫"));
    EXPECT_EQ(field->TextLabel->Text(), "a猫");
}

} // namespace
} // namespace Orvane
