/*
 * Exposes the scroller to reflection and handles its life cycle and layout state.
 * m_HasRebuiltLayout links the parts: OnAfterLayout sets it once bounds and scrollbars are up to
 * date, OnDisable clears it, and EnsureLayoutHasRebuilt forces a canvas update while it is unset.
 * Changes that affect layout go through SetDirtyCaching.
 */
#include "ui/reel/ReelScroller.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/Canvas.h"

namespace Orvane::UI {

// Registers the four scrollbar properties of one axis. The axis is a template parameter so that
// the lambdas can use it without a capture; with Horizontal, "horizontalScrollbar" reads
// mBars[Horizontal].Control.
template <Axis BarAxis>
void ReelScroller::DescribeAxis(TypeBuilder<ReelScroller>& rType, const std::array<const char*, 4>& rNames) {
    using Self = ReelScroller;
    // The names are taken by position: bar, visibility, spacing, normalized position. All are
    // plain strings, so a swapped pair would compile and register properties under each other's
    // names.
    const auto [bar, visibility, spacing, position] = rNames;
    rType
        .Property(
            bar, [](Self& rSelf) { return rSelf.mBars[BarAxis].Control; },
            [](Self& rSelf, const Handle<Scrollbar>& rBar) { rSelf.SetScrollbar(BarAxis, rBar); })
        .Property(
            visibility, [](Self& rSelf) { return rSelf.mBars[BarAxis].Visibility; },
            [](Self& rSelf, ScrollbarVisibility nValue) { rSelf.SetScrollbarVisibility(BarAxis, nValue); })
        .Property(
            spacing, [](Self& rSelf) { return rSelf.mBars[BarAxis].Spacing; },
            [](Self& rSelf, float fValue) { rSelf.SetScrollbarSpacing(BarAxis, fValue); })
        .Property(
            position, [](Self& rSelf) { return rSelf.NormalizedPosition(BarAxis); },
            [](Self& rSelf, float fValue) { rSelf.SetNormalizedPosition(fValue, BarAxis); }, Transient{});
}

void ReelScroller::Describe(TypeBuilder<ReelScroller>& rType) {
    using Self = ReelScroller;
    // Writes to viewport, normalizedPosition and RefillCellIndex go through setters, so a change
    // made by reflection has the same effects as one made in code. For viewport that means the
    // layout is marked dirty.
    rType.Field("prefabSource", &Self::prefabSource)
        .Field("totalCount", &Self::totalCount)
        .Field("threshold", &Self::threshold)
        .Field("reverseDirection", &Self::reverseDirection)
        .Field("rubberScale", &Self::rubberScale)
        .Field("flexibleWidth", &Self::flexibleWidth)
        .Property("content", &Self::content)
        .Property("horizontal", &Self::horizontal)
        .Property("vertical", &Self::vertical)
        .Property("movementType", &Self::movementType)
        .Property("elasticity", &Self::elasticity)
        .Property("inertia", &Self::inertia)
        .Property("decelerationRate", &Self::decelerationRate)
        .Property("scrollSensitivity", &Self::scrollSensitivity)
        .Property("viewport", &Self::viewport, &Self::SetViewport)
        .Property("velocity", &Self::velocity, Transient{})
        .Property("normalizedPosition", &Self::normalizedPosition, &Self::SetNormalizedPositions, Transient{})
        .Property("RefillCellIndex", &Self::RefillCellIndex, &Self::SetRefillCellIndex, Transient{})
        .Event("onValueChanged", &Self::onValueChanged);
    DescribeAxis<Horizontal>(rType, {"horizontalScrollbar", "horizontalScrollbarVisibility",
                                     "horizontalScrollbarSpacing", "horizontalNormalizedPosition"});
    DescribeAxis<Vertical>(rType, {"verticalScrollbar", "verticalScrollbarVisibility", "verticalScrollbarSpacing",
                                   "verticalNormalizedPosition"});
}

void ReelScroller::OnWake() {
    // The fixed count must lie across the scroll direction, so that added cells extend the content
    // along it. With 3 fixed rows, a horizontal list grows by a column for every 3 cells.
    const GridConstraint suitable =
        mDirection == Horizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    const GridLayout* grid = content ? content->Owner()->FindComponent<GridLayout>() : nullptr;
    // A mismatch is only reported; the scroller carries on. Content without a grid, or no content,
    // passes.
    if (grid && grid->Constraint() != suitable)
        Log::Error("[{0}] unsupported GridLayout constraint", GetType().Name());
}

void ReelScroller::OnEnable() {
    UiComponent::OnEnable();
    ListenToBar(Horizontal);
    ListenToBar(Vertical);
    Layout::Announce(*this);
}

void ReelScroller::OnDisable() {
    ListenToBar(Horizontal);
    ListenToBar(Vertical);
    // The layout may change while the scroller is disabled, so the next one has to count as the
    // first again.
    m_HasRebuiltLayout = false;
    // A drag cut off by disabling must not seem to be still going on when the scroller is enabled
    // again.
    m_Dragging = false;
    StopMovement();
    UiComponent::OnDisable();
}

void ReelScroller::OnAfterLayout() {
    UpdateBounds();
    // The zero offset refreshes the bars for the content where it stands, with no extra scroll
    // added.
    UpdateScrollbars(Vec2(0));
    UpdatePrevData();
    // Set last, so the flag vouches for bounds, bars and previous data together.
    m_HasRebuiltLayout = true;
}

void ReelScroller::SetViewport(const Handle<RectTransform>& rViewport) {
    m_Viewport = rViewport;
    SetDirtyCaching();
}

void ReelScroller::SetDirtyCaching() {
    // Nothing is lost by skipping an inactive scroller, because OnEnable announces it to the
    // layout anyway.
    if (!IsActive())
        return;
    Layout::Announce(*this);
    MarkLayoutDirty();
}

void ReelScroller::EnsureLayoutHasRebuilt() const {
    // Forces an update only when no layout has finished since the scroller was last disabled.
    // During a rebuild it must not, as that would start a canvas update from inside the layout
    // pass; callers then work with the values at hand.
    if (!m_HasRebuiltLayout && !Layout::IsRebuilding())
        Canvas::UpdateAll();
}

} // namespace Orvane::UI
