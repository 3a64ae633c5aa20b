/*
 * Drives the recycling list with simulated drags, wheel turns and scroll bar moves, and checks
 * which items are live and where the content stands. Build sets the list up without filling it; a
 * test then adjusts it and asks for cells. The fill function names a cell after its index, and
 * Live compares those names with the range the reel reports. Eight cells of 50 fill the view of
 * 400, so a fresh list shows items 0 to 7.
 */
#include "ui/reel/ReelScroller.h"

#include "engine/app/FrameLoop.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "tests/support/Frames.h"
#include "tests/support/Gestures.h"
#include "tests/support/TestCanvas.h"

#include <gmock/gmock.h>

namespace Orvane::UI {
namespace {

using namespace Testing;

/// A view of 400 x 400 from (0, 400), on cells of 50.
class ReelScrollerTest : public testing::Test {
protected:
    // The centre of the view, whose x runs from 0 to 400 and y from 400 to 800.
    static constexpr Vec2 Middle{200, 600};

    template <class TForm = ReelVerticalScroller, class TLayout = VerticalLayout>
    Handle<TLayout> Build(int nCount) {
        constexpr bool IsVertical = std::is_same_v<TForm, ReelVerticalScroller>;
        const Handle<RectTransform> content = mContent->GetComponent<RectTransform>();
        // Anchor and pivot sit at the top left, so position 0 is the start of the list and the
        // content grows down or to the right.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        // Only the scrolling axis follows the size of the cells.
        mContent->AddComponent<SizeFitter>()->SetFitsHeight(IsVertical);
        mContent->GetComponent<SizeFitter>()->SetFitsWidth(!IsVertical);

        mReel = mView->AddComponent<TForm>();
        mReel->content = content;
        mReel->horizontal = !IsVertical;
        mReel->vertical = IsVertical;
        mReel->totalCount = nCount;
        // The pool hangs under the view, so a search through the view's descendants finds spare
        // cells too.
        mReel->prefabSource.rootPoolObj = SceneObject::Create("Pool", mView);
        mReel->prefabSource.prefabObj = mCanvas.AddRect({{0, 0}, {50, 50}}, mReel->prefabSource.rootPoolObj);
        mReel->prefabSource.prefabObj->AddComponent<LayoutElement>()->SetPreferredSize({50, 50});
        mReel->OnFillCellFunc = [](RectTransform& rCell, int nIndex) {
            rCell.Owner()->SetName(std::to_string(nIndex));
        };
        // Returned so that a grid can be given its columns and cell size before the first fill.
        return mContent->AddComponent<TLayout>();
    }

    /// The first and last index, after checking that the children are exactly the cells between them.
    std::pair<int, int> Live() const {
        // itemTypeEnd is one past the last live index, hence the minus one in the result: a start
        // of 0 and an end of 8 give the pair 0 and 7.
        EXPECT_EQ(mContent->ChildCount(), mReel->itemTypeEnd - mReel->itemTypeStart);
        for (int child = 0; child < mContent->ChildCount(); ++child)
            EXPECT_EQ(mContent->Child(child)->Name(), std::to_string(mReel->itemTypeStart + child));
        return {mReel->itemTypeStart, mReel->itemTypeEnd - 1};
    }

    /// How far the top of a vertical list has gone above the top of the view.
    float Scrolled() const { return PixelsOf(mContent).Max().y - 800 + 50 * static_cast<float>(mReel->itemTypeStart); }

    // Declared first, because members are initialised in this order and the two below are made
    // from it.
    TestCanvas mCanvas;
    Handle<SceneObject> mView = mCanvas.AddBox({{0, 400}, {400, 400}});
    Handle<SceneObject> mContent = mCanvas.AddRect({{0, 0}, {400, 400}}, mView);
    Handle<ReelScroller> mReel;
};

TEST_F(ReelScrollerTest, TenThousandItemsScrollByDragInertiaAndWheelOnAHandfulOfCells) {
    Build(10000);
    mReel->scrollSensitivity = 100;
    mReel->RefillCells();
    EXPECT_EQ(Live(), std::pair(0, 7));

    PressAt(Middle);
    for (float lift = 20; lift <= 600; lift += 20) {
        MoveTo(Middle + Vec2(0, lift));
        // A cell lost or counted twice while recycling would show as a jump of 50, well beyond the
        // tolerance of 15.
        EXPECT_NEAR(Scrolled(), lift, 15) << "recycling does not jolt the content";
    }
    ReleaseAt(Middle + Vec2(0, 600));
    RunSeconds(6);
    const float coasted = Scrolled();
    EXPECT_GT(coasted, 750);
    EXPECT_EQ(mReel->velocity, Vec2(0));

    for (int turn = 0; turn < 100; ++turn)
        TurnWheel(Middle, -3);
    // A hundred turns of 3 at a sensitivity of 100 make 30000, which is 600 cells.
    EXPECT_NEAR(Scrolled(), coasted + 30000, 2);
    EXPECT_LE(Live().second - Live().first, 12);
    // Inactive objects are included, so this bounds the pooled cells as well as the live ones.
    EXPECT_LE(mView->GetComponentsInChildren<LayoutElement>(Include::Inactive).size(), 20U);
}

TEST_F(ReelScrollerTest, PulledPastItsStartItStretchesAndSpringsBack) {
    Build(20);
    mReel->RefillCells();
    PressAt(Middle);
    MoveTo(Middle - Vec2(0, 100));
    // The list resists: a pull of 100 moves the content by less than half of that. Downwards is
    // negative.
    EXPECT_NEAR(mReel->content->AnchoredPosition().y, -48.4f, 0.1f);

    // Velocity is distance over time, so a frame of no duration must not divide by zero.
    FrameLoop::RunFrame(0);
    EXPECT_TRUE(std::isfinite(mReel->velocity.y));
    ReleaseAt(Middle - Vec2(0, 100));
    RunSeconds(1.5);
    EXPECT_EQ(Scrolled(), 0);

    // Clamped allows no stretch, so the list stands at 0 without any time to spring back.
    mReel->movementType = ReelScroller::MovementType::Clamped;
    Drag(Middle, Middle - Vec2(0, 100));
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ReelScrollerTest, DisablingEndsADrag) {
    Build(20);
    mReel->RefillCells();
    PressAt(Middle);
    MoveTo(Middle - Vec2(0, 100));
    // The pointer is let go while the reel is disabled, so the drag has to end with the disabling
    // itself for the list to spring back afterwards.
    mReel->SetEnabled(false);
    ReleaseAt(Middle);
    mReel->SetEnabled(true);
    RunSeconds(1.5);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ReelScrollerTest, RefillsStartWhereTheyAreToldAndStayInsideTheList) {
    Build(20);
    // A start below the list counts as 0.
    mReel->RefillCells(-3);
    EXPECT_EQ(Live(), std::pair(0, 7));
    // Only five items are left from 15 on, and the room below them is not filled with earlier
    // ones.
    mReel->SetRefillCellIndex(15);
    EXPECT_EQ(Live(), std::pair(15, 19));
    mReel->totalCount = 17;
    mReel->RefreshCells();
    EXPECT_EQ(Live(), std::pair(15, 16));

    mView->GetComponent<RectTransform>()->SetSize(Vertical, 385);
    // Seven cells cover 350 of the 385, so an eighth is needed. Together they take 400, and the
    // content moves up by the 15 too many to put the last item at the bottom edge.
    mReel->RefillCellsFromEnd();
    EXPECT_EQ(Live(), std::pair(9, 16));
    EXPECT_EQ(mReel->content->AnchoredPosition().y, 15);

    mReel->reverseDirection = true;
    // In reverse the 2 is counted from the end: 17 - 2 = 15 ends the range, and eight cells reach
    // back to 7.
    mReel->RefillCells(2);
    EXPECT_EQ(Live(), std::pair(7, 14));
    mReel->ClearCells();
    EXPECT_EQ(mContent->ChildCount(), 0);
}

TEST_F(ReelScrollerTest, RefreshingAnEmptyListWithAStrayChildEnds) {
    Build(0);
    // A child that stands for no item. The refresh has to return although it is there.
    mCanvas.AddRect({}, mContent);
    mReel->RefreshCells();
    EXPECT_EQ(mReel->itemTypeEnd, 0);
}

TEST_F(ReelScrollerTest, AGridRefillsFromARowBoundary) {
    const Handle<GridLayout> grid = Build<ReelVerticalScroller, GridLayout>(100);
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetCellSize({100, 150});
    // Item 7 lies in the row of 6, 7 and 8, so filling starts at 6. Rows are 150 high, three are
    // needed to cover 400, and their nine cells run to 14.
    mReel->RefillCells(7);
    EXPECT_EQ(Live(), std::pair(6, 14));
    EXPECT_FLOAT_EQ(mReel->threshold, 165);

    mReel->SetNormalizedPosition(0, Vertical);
    EXPECT_EQ(Live().first, 0);
}

TEST_F(ReelScrollerTest, AGridCountOfZeroCountsAsOne) {
    const Handle<GridLayout> grid = Build<ReelVerticalScroller, GridLayout>(100);
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    // Rounding to a row boundary needs at least one column, so zero has to act as one, with the
    // four cells below one another.
    grid->SetConstraintCount(0);
    mReel->RefillCells();
    EXPECT_EQ(Live(), std::pair(0, 3));
}

TEST_F(ReelScrollerTest, AnEndlessSidewaysListGoesBelowZero) {
    // The count of -1 makes a list without ends.
    Build<ReelHorizontalScroller, HorizontalLayout>(-1);
    mReel->inertia = false;
    mReel->movementType = ReelScroller::MovementType::Unrestricted;
    mReel->RefillCells();
    // Moving right by 225 uncovers four and a half cells, so five appear before item 0. With no
    // inertia and no limits, the content stays exactly where it is dropped.
    Drag(Middle, Middle + Vec2(225, 0));
    mReel->RefreshCells();
    EXPECT_EQ(Live().first, -5);
    EXPECT_EQ(PixelsOf(mContent->Find("0")).Min.x, 225);
}

TEST_F(ReelScrollerTest, AScrollBarShowsAndSetsThePositionAndTakesRoomOnlyWhenNeeded) {
    Build(80);
    const Handle<SceneObject> viewport = mCanvas.AddRect({}, mView);
    mContent->SetParent(viewport);
    const Handle<Scrollbar> bar = mCanvas.AddRect({{380, 0}, {20, 400}}, mView)->AddComponent<Scrollbar>();
    mReel->SetViewport(viewport->GetComponent<RectTransform>());
    mReel->SetScrollbar(Vertical, bar);
    mReel->SetScrollbarVisibility(Vertical, ReelScroller::ScrollbarVisibility::AutoHideAndExpandViewport);
    mReel->RefillCells();
    Vec2 reported(0);
    mReel->onValueChanged.AddListener([&](Vec2 rPosition) { reported = rPosition; });
    RunFrames();

    bar->SetValue(0.51f);
    RunFrames(2);
    // 80 cells of 50 make 4000, which leaves 3600 to scroll in a view of 400 and gives the handle
    // 400 / 4000 = 0.1 of the bar.
    EXPECT_NEAR(Scrolled(), 0.51f * 3600, 1);
    EXPECT_NEAR(reported.y, 0.51f, 1e-3f);
    EXPECT_NEAR(bar->Size(), 0.1f, 1e-3f);
    EXPECT_EQ(PixelsOf(viewport).Size.x, 380);

    // Three cells need only 150 of the 400, so the bar hides and the viewport takes back its 20 of
    // width.
    mReel->totalCount = 3;
    mReel->RefillCells();
    RunFrames(2);
    EXPECT_FALSE(bar->Owner()->IsActiveSelf());
    EXPECT_EQ(PixelsOf(viewport).Size.x, 400);
}

} // namespace
} // namespace Orvane::UI
