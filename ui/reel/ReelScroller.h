#pragma once

#include "engine/base/Subscription.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/GridLayout.h"
#include "ui/reel/ReelCellSource.h"

#include <array>

namespace Orvane::UI {

/// A scrolling list that keeps alive only the cells that cover its view, plus a margin. The children of `content` are
/// exactly those cells, in order; the content's own layout group places them, and must also size the content.
/// A row is the cells that lie side by side across the scrolling direction.
class ReelScroller : public UiComponent,
                     public IDragHandler,
                     public IScrollHandler,
                     public ILayoutElement,
                     public IChildLayout {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    static void Describe(TypeBuilder<ReelScroller>& rType);

    // Cells

    /// Makes the cells anew, from the row of that index on.
    void RefillCells(int nOffset = 0);
    /// Makes them anew, back from that far before the end; only for a finite list of one cell a row.
    void RefillCellsFromEnd(int nOffset = 0);
    /// Fills the live cells again where they are.
    void RefreshCells();
    void ClearCells();
    /// A change refills from that index.
    int RefillCellIndex() const { return mRefillCellIndex; }
    void SetRefillCellIndex(int nIndex);

    ReelCellSource prefabSource;
    /// Negative for a list without ends.
    int totalCount = 0;
    std::function<void(RectTransform&, int)> OnFillCellFunc;
    /// How far the content may reach beyond the view before rows go; it grows to exceed the largest row.
    float threshold = 100;
    /// The content is anchored at its end, and refills grow from there.
    bool reverseDirection = false;
    /// The index of the first live cell, and one past the last.
    int itemTypeStart = 0;
    int itemTypeEnd = 0;

    // Motion

    bool IsActive() const { return IsActiveAndEnabled() && content; }
    virtual void StopMovement() { velocity = Vec2(0); }
    void OnInitializePotentialDrag(const PointerEvent& rEvent) override;
    void OnBeginDrag(const PointerEvent& rEvent) override;
    void OnDrag(const PointerEvent& rEvent) override;
    void OnEndDrag(const PointerEvent& rEvent) override;
    void OnScroll(const PointerEvent& rEvent) override;

    /// 0 at the left or top and 1 at the other end, estimated from the live cells; 0.5 when there are none.
    float NormalizedPosition(Axis nAxis);
    void SetNormalizedPosition(float fValue, Axis nAxis);
    float horizontalNormalizedPosition() { return NormalizedPosition(Horizontal); }
    float verticalNormalizedPosition() { return NormalizedPosition(Vertical); }
    Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPositions(Vec2 rPosition);

    Handle<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// The spring's smoothing time, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float scrollSensitivity = 1;
    float rubberScale = 1;
    Vec2 velocity{0};
    /// With the normalized position, after each frame in which the view or the content changed.
    Event<Vec2> onValueChanged;

    // View and scroll bars

    /// The visible area; without one, its own rectangle.
    Handle<RectTransform> viewport() const { return m_Viewport; }
    void SetViewport(const Handle<RectTransform>& rViewport);
    void SetScrollbar(Axis nAxis, const Handle<Scrollbar>& rBar);
    void SetScrollbarVisibility(Axis nAxis, ScrollbarVisibility nVisibility);
    void SetScrollbarSpacing(Axis nAxis, float fSpacing);

    LayoutSize Measure(Axis nAxis) const override { return {.Flexible = nAxis == Horizontal ? flexibleWidth : -1}; }
    int LayoutPriority() const override { return -1; }
    void PlaceChildren(Axis nAxis) override;

    float flexibleWidth = -1;

protected:
    explicit ReelScroller(Axis nDirection) : mDirection(nDirection) {}

    /// Each gives the size of the row it added or removed, spacing included; 0 when it did nothing.
    float NewItemAtStart();
    float DeleteItemAtStart();
    float NewItemAtEnd();
    float DeleteItemAtEnd();

    /// 1 when the indices grow along x, -1 when they grow down y.
    int directionSign() const { return mDirection == Horizontal ? 1 : -1; }
    /// The part of a vector that lies in the scrolling direction.
    float GetDimension(Vec2 rVector) const { return rVector[mDirection]; }
    float contentSpacing();
    int contentConstraintCount();
    RectTransform& viewRect() const { return m_Viewport ? *m_Viewport : GetRect(); }
    virtual void SetContentAnchoredPosition(Vec2 rPosition);
    void SetDirtyCaching();

private:
    struct Bar {
        Handle<Scrollbar> Control;
        ScrollbarVisibility Visibility = ScrollbarVisibility::Permanent;
        float Spacing = 0;
        Subscription Listener;
        /// Whether the view gives way to it, and by how much without the spacing.
        bool IsExpanding = false;
        float Thickness = 0;
    };

    /// The whole list along one axis, as far as the live cells tell.
    struct Estimate {
        /// How far the view has come from the list's start, and how far it can go.
        float Travelled;
        float Range;
    };

    template <Axis BarAxis>
    static void DescribeAxis(TypeBuilder<ReelScroller>& rType, const std::array<const char*, 4>& rNames);

    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    /// A scroll bar that comes or goes may change the view's size.
    void OnChildrenChanged() override { MarkLayoutDirty(); }
    void OnBeforeLayout() override { UpdateCachedData(); }
    void OnAfterLayout() override;

    float GetSize(const SceneObject& rCell);
    /// The move of the content that keeps the cells still when a row of that size comes in at the start.
    Vec2 GetVector(float fSize) const { return mDirection == Horizontal ? Vec2(-fSize, 0) : Vec2(0, fSize); }
    bool IsFinite() const { return totalCount >= 0; }
    bool IsMoving() const { return m_Dragging || velocity != Vec2(0); }
    SceneObject& InstantiateNextItem(int nItemIdx);
    void ReturnObjectAndSendMessage(const Handle<SceneObject>& rCell) const { prefabSource.Free(rCell); }
    /// Gives the cell's size.
    float ReturnCell(int nChildIndex);
    void ReturnCellsFrom(int nChildIndex);
    void Compensate(float fSize);
    void WidenThreshold(float fRowSize);
    /// Empties the content for a refill at that index.
    void Restart(int nIndex);
    /// Adds rows until the view is covered, and gives their size in all.
    float FillView(float (ReelScroller::*rAddRow)(), float fFilled);
    void PlaceContent(float fPosition) const;
    bool UpdateItems();
    /// fGap is how far the view reaches beyond the content on one side.
    bool CoverSide(float fGap, float (ReelScroller::*rAddRow)(), float (ReelScroller::*rRemoveRow)());

    void MeasureBounds();
    void UpdateBounds(bool bUpdateItems = false);
    Vec2 CalculateOffset(Vec2 rDelta) const;
    static float RubberDelta(float fOverStretching, float fViewSize);
    /// Springs or coasts for a frame; gives the correction that was last worked out.
    Vec2 Coast(Vec2 rOffset, float fDeltaTime);
    std::optional<Estimate> EstimateList(Axis nAxis) const;
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt() const;

    bool IsScrollingNeeded(Axis nAxis) const;
    void ListenToBar(Axis nAxis);
    void UpdateScrollbars(Vec2 rOffset);
    void UpdateScrollbarVisibility() const;
    void UpdateCachedData();
    /// The room that the bar of that axis takes from the view now.
    float RoomForBar(Axis nAxis) const;
    void ExpandViewport();
    void UpdateScrollbarLayout() const;

    Axis mDirection;
    int mRefillCellIndex = 0;
    /// These three are looked up once, on first use.
    float m_ContentSpacing = -1;
    Handle<GridLayout> m_GridLayout;
    int m_ContentConstraintCount = 0;

    Handle<RectTransform> m_Viewport;
    std::array<Bar, 2> mBars;
    bool mIsUpdatingBars = false;

    /// In the view's own space.
    Rect m_ContentBounds;
    Rect m_ViewBounds;
    bool m_Dragging = false;
    Vec2 m_PointerStartLocalCursor{0};
    Vec2 m_ContentStartPosition{0};
    Vec2 m_PrevPosition{0};
    Rect m_PrevContentBounds;
    Rect m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
};

/// A grid on its content must have a fixed row count.
struct ReelHorizontalScroller : ReelScroller {
    ReelHorizontalScroller() : ReelScroller(Horizontal) {}
};

/// A grid on its content must have a fixed column count.
struct ReelVerticalScroller : ReelScroller {
    ReelVerticalScroller() : ReelScroller(Vertical) {}
};

} // namespace Orvane::UI
