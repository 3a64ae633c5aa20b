#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/world/stage/StageInputListener.h"
#include "tests/game/stage/StageTest.h"

namespace Game::Testing {
namespace {

using enum SIType;
using testing::ElementsAre;
using testing::IsEmpty;

/// A square of one world unit that notes what it is told, without repeats.
struct Probe : Component {
    void OnInput(const Handle<SpriteRenderer>&, SIType nType, Vec3, Vec3) {
        if (Reports.empty() || Reports.back() != nType)
            Reports.push_back(nType);
    }

    SICallback Callback() { return {this, &Probe::OnInput}; }
    std::vector<SIType> Take() { return std::exchange(Reports, {}); }

    Handle<SpriteRenderer> Square;
    std::vector<SIType> Reports;
};

class StageInput : public StageTest {
protected:
    StageInput() { Begin({}); }

    static Probe& AddProbe(Vec2 rPlace, int nOrder = 0, float fScale = 1) {
        const Handle<SceneObject> object = SceneObject::Create("Probe", Stage().Owner());
        object->SetLocalPosition(Vec3(rPlace, 0));
        Probe& probe = *object->AddComponent<Probe>();
        probe.Square = object->AddComponent<SpriteRenderer>();
        probe.Square->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(128, 128)));
        probe.Square->SortingOrder = nOrder;
        StageInputListener::Instance().Register(probe.Square, probe.Callback(), fScale);
        return probe;
    }

    void Swipe(Vec2 rFrom, Vec2 rTo) {
        Drag(rFrom, rTo);
        Play.RunFrame();
    }

    void Touch(Vec2 rPlace) { Play.Tap(Screen::FlipY(At(rPlace))); }
};

TEST_F(StageInput, TellsClicksFromDragsByHowFarTheFingerWent) {
    Probe& probe = AddProbe({0, 0});
    Touch({0, 0});
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Click));
    Swipe(At({0, 0}), At({0, 0}) + Vec2(6, 0));
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Draging, DragEnd, Click));
    Swipe(At({0, 0}), At({0, 0}) + Vec2(30, 0));
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Draging, DragEnd));
}

TEST_F(StageInput, IgnoresTouchesThatBeginOnTheInterfaceOrOnNothing) {
    Probe& inTheOpen = AddProbe({0, 0});
    Probe& underTheBar = AddProbe({0.54f, -4.6f});
    Swipe(At({2, 0}), At({0, 0}));
    Touch({0.54f, -4.6f});
    EXPECT_THAT(inTheOpen.Take(), IsEmpty());
    EXPECT_THAT(underTheBar.Take(), IsEmpty());
}

TEST_F(StageInput, PressesABodyBeforeAMarginThenTheLowestOrderThenTheHighestPlace) {
    Probe& low = AddProbe({0, 0}, 5);
    Probe& high = AddProbe({0, 0.4f}, 5);
    Touch({0, 0.2f});
    EXPECT_THAT(high.Take(), ElementsAre(DragStart, Click));
    Touch({0, 0});
    EXPECT_THAT(low.Take(), ElementsAre(DragStart, Click));

    Probe& first = AddProbe({0, 0}, 3, 1.8f);
    Touch({0, 0.2f});
    EXPECT_THAT(first.Take(), ElementsAre(DragStart, Click));
    Touch({0.85f, 0});
    EXPECT_THAT(first.Take(), ElementsAre(DragStart, Click));
    Touch({0.95f, 0});
    EXPECT_THAT(first.Take(), IsEmpty());
    EXPECT_THAT(low.Take(), IsEmpty());
    EXPECT_THAT(high.Take(), IsEmpty());
}

TEST_F(StageInput, TheDebugOverlayCoversTheTouchAreasWhileAFingerIsDown) {
    StageInputListener::Instance().Destroy();
    const Handle<SceneObject> overlay = SceneObject::Create("Overlay");
    overlay->SetActive(false);
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>()->WorldCamera = Stage().StageCamera;
    const Handle<SceneObject> mark = SceneObject::Create("Mark");
    mark->AddComponent<RectTransform>();
    const Handle<StageInputListener> listener = overlay->AddComponent<StageInputListener>();
    listener->StageCamera = Stage().StageCamera;
    listener->DebugTemplate = mark->AddComponent<Image>();
    listener->DebugTemplate->SetImageType(ImageType::Solid);
    overlay->SetActive(true);
    Probe& probe = AddProbe({1, 1}, 0, 2);

    PressAt(At({1, 1}));
    Play.RunFrame();
    ASSERT_EQ(overlay->ChildCount(), 2);
    const Rect area = overlay->Child(1)->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(glm::distance(area.Min, At({0, 0})), 1);
    EXPECT_LT(glm::distance(area.Min + area.Size, At({2, 2})), 1);
    ReleaseAt(At({1, 1}));
    Play.RunFrame();
    EXPECT_EQ(overlay->ChildCount(), 0);
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Click));
}

TEST_F(StageInput, ASpriteThatIsRegisteredAgainBeforeItsRemovalStays) {
    StageInputListener& listener = StageInputListener::Instance();
    Probe& probe = AddProbe({0, 0});
    listener.Unregister(probe.Square, probe.Callback());
    listener.Register(probe.Square, probe.Callback());
    Play.RunFrame();
    Touch({0, 0});
    EXPECT_THAT(probe.Take(), ElementsAre(DragStart, Click));

    listener.Unregister(probe.Square, probe.Callback());
    Play.RunFrame();
    Touch({0, 0});
    EXPECT_THAT(probe.Take(), IsEmpty());
}

} // namespace
} // namespace Game::Testing
