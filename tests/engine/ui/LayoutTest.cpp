#include "engine/input/Screen.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "tests/support/Frames.h"
#include "tests/support/TestCanvas.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

class LayoutTest : public testing::Test {
protected:
    Handle<SceneObject> AddChild(Vec2 rSize) { return mCanvas.AddRect({Vec2(0), rSize}, mPanel); }

    TestCanvas mCanvas;
    Handle<SceneObject> mPanel = mCanvas.AddRect({{0, 0}, {300, 200}});
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndSurviveCloning) {
    const Handle<RectTransform> bar = mPanel->GetComponent<RectTransform>();
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetAnchoredPosition({0, -10});
    bar->SetSizeDelta({-40, 100});
    EXPECT_EQ(PixelsOf(mPanel), (Rect{{20, 1170}, {680, 100}}));

    Screen::SetSize({720, 640});
    EXPECT_EQ(PixelsOf(mPanel), (Rect{{10, 585}, {700, 50}}));
    EXPECT_EQ(PixelsOf(mPanel->Clone(mCanvas.Root)), PixelsOf(mPanel));
}

TEST_F(LayoutTest, MovingOrRehangingAnObjectKeepsItsRectangleInStep) {
    const Handle<SceneObject> child = AddChild({20, 20});
    child->SetLocalPosition(Vec3(0));
    EXPECT_EQ(child->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(150, 100));

    const Handle<SceneObject> other = mCanvas.AddRect({{400, 400}, {50, 50}});
    child->SetParent(other, Keep::World);
    EXPECT_EQ(PixelsOf(child), (Rect{{140, 90}, {20, 20}}));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndShrinksTowardsItsMinimums) {
    const Handle<HorizontalLayout> row = mPanel->AddComponent<HorizontalLayout>();
    row->SetSpacing(10);
    row->SetPadding({20, 5, 30, 15});
    row->SetChildWidth(ChildSizing::Preferred);
    row->SetChildHeight(ChildSizing::Expand);
    const Handle<SceneObject> fixed = AddChild({1, 1});
    const Handle<SceneObject> flexible = AddChild({1, 1});
    fixed->AddComponent<LayoutElement>()->SetPreferredSize({100, -1});
    flexible->AddComponent<LayoutElement>()->SetFlexible({1, -1});
    flexible->GetComponent<LayoutElement>()->SetMinSize({40, -1});

    EXPECT_EQ(PixelsOf(fixed), (Rect{{20, 15}, {100, 180}}));
    EXPECT_EQ(PixelsOf(flexible), (Rect{{130, 15}, {140, 180}}));

    mPanel->GetComponent<RectTransform>()->SetSize(Horizontal, 150);
    EXPECT_EQ(PixelsOf(fixed).Size.x, 50);
    EXPECT_EQ(PixelsOf(flexible).Size.x, 40);
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildrenAndTheirTexts) {
    const Handle<VerticalLayout> column = mPanel->AddComponent<VerticalLayout>();
    column->SetChildWidth(ChildSizing::Expand);
    column->SetChildHeight(ChildSizing::Preferred);
    mPanel->AddComponent<SizeFitter>()->SetFitsHeight(true);
    const Handle<Label> label = AddChild({1, 1})->AddComponent<Label>();
    const Handle<SceneObject> footer = AddChild({1, 1});
    footer->AddComponent<LayoutElement>()->SetPreferredSize({-1, 70});

    label->SetText("Purr");
    const float oneLine = PixelsOf(mPanel).Size.y - 70;
    label->SetText("A text that is much too long for one line");
    EXPECT_NEAR(PixelsOf(mPanel).Size.y, 2 * oneLine + 70, 2);
    footer->SetActive(false);
    EXPECT_NEAR(PixelsOf(mPanel).Size.y, 2 * oneLine, 2);
}

TEST_F(LayoutTest, AGridFillsRowsOrColumns) {
    const Handle<GridLayout> grid = mPanel->AddComponent<GridLayout>();
    grid->SetCellSize({90, 40});
    grid->SetSpacing({10, 10});
    for (int cell = 0; cell < 4; ++cell)
        AddChild({1, 1});
    const Handle<SceneObject> fourth = mPanel->Child(3);

    EXPECT_EQ(PixelsOf(fourth), (Rect{{0, 110}, {90, 40}}));
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    EXPECT_EQ(PixelsOf(fourth).Min, Vec2(100, 110));
    grid->SetConstraint(GridConstraint::FixedRowCount);
    grid->SetConstraintCount(0);
    EXPECT_EQ(PixelsOf(fourth).Min, Vec2(300, 160));
}

struct WorkCounter : Label, ISelfLayout {
    void FitSelf(Axis) override { ++Layouts; }
    void FillMesh(Mesh&) override { ++Meshes; }
    int Layouts = 0;
    int Meshes = 0;
};

TEST_F(LayoutTest, SettingTheSameValuesAgainCostsNothing) {
    const Handle<WorkCounter> label = mPanel->AddComponent<WorkCounter>();
    const auto workFor = [&](const char* rText) {
        label->SetText(rText);
        label->SetColor(Color::Black);
        label->GetRect().SetSizeDelta({50, 50});
        RunFrames();
        label->CurrentMesh();
        return std::pair(std::exchange(label->Layouts, 0) > 0, std::exchange(label->Meshes, 0));
    };
    workFor("12");
    EXPECT_EQ(workFor("12"), std::pair(false, 0));
    EXPECT_EQ(workFor("13"), std::pair(true, 1));
}

} // namespace
} // namespace Orvane
