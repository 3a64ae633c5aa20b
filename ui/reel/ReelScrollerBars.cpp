/*
 * Ties the two scroll bars to the list in both directions and makes room for them beside the view.
 * Moving a bar sets the normalized position, and a change of view or content sends size and
 * position back, with mIsUpdatingBars breaking the circle. UpdateCachedData has to run before the
 * layout, since the horizontal pass of PlaceChildren reads its results to size the view; the
 * vertical pass then trims the bars and measures again.
 */
#include "ui/reel/ReelScroller.h"

namespace Orvane::UI {
namespace {

Axis Across(Axis nAxis) {
    return nAxis == Horizontal ? Vertical : Horizontal;
}

/// Makes a rectangle span its parent along one axis, less that much.
void Stretch(RectTransform& rRect, Axis nAxis, float fShorterBy) {
    const auto with = [nAxis](Vec2 rVector, float fValue) {
        rVector[nAxis] = fValue;
        return rVector;
    };
    rRect.SetAnchors(with(rRect.AnchorMin(), 0), with(rRect.AnchorMax(), 1));
    rRect.SetAnchoredPosition(with(rRect.AnchoredPosition(), 0));
    rRect.SetSizeDelta(with(rRect.SizeDelta(), -fShorterBy));
}

} // namespace

void ReelScroller::SetScrollbar(Axis nAxis, const Handle<Scrollbar>& rBar) {
    mBars[nAxis].Control = rBar;
    ListenToBar(nAxis);
    SetDirtyCaching();
}

void ReelScroller::SetScrollbarVisibility(Axis nAxis, ScrollbarVisibility nVisibility) {
    mBars[nAxis].Visibility = nVisibility;
    SetDirtyCaching();
}

void ReelScroller::SetScrollbarSpacing(Axis nAxis, float fSpacing) {
    AssignForLayout(mBars[nAxis].Spacing, fSpacing);
}

void ReelScroller::ListenToBar(Axis nAxis) {
    Bar& bar = mBars[nAxis];
    // Dropping the old subscription first keeps a replaced bar from still moving the list.
    bar.Listener = {};
    if (!bar.Control || !IsActiveAndEnabled())
        return;
    // A bar clamps its value, so hearing its own report back would cut every rubber band short.
    bar.Listener =
        Subscription(bar.Control->shared_from_this(), bar.Control->OnValueChanged, [this, nAxis](float fValue) {
            if (!mIsUpdatingBars)
                SetNormalizedPosition(fValue, nAxis);
        });
}

bool ReelScroller::IsScrollingNeeded(Axis nAxis) const {
    constexpr float Tolerance = 0.01f;
    // The tolerance keeps a content that fits but for rounding from calling for a bar.
    return m_ContentBounds.Size[nAxis] > m_ViewBounds.Size[nAxis] + Tolerance;
}

void ReelScroller::UpdateScrollbars(Vec2 rOffset) {
    mIsUpdatingBars = true;
    for (const Axis axis : {Horizontal, Vertical}) {
        const Handle<Scrollbar> bar = mBars[axis].Control;
        if (!bar)
            continue;
        float size = 1;
        if (m_ContentBounds.Size[axis] > 0 && totalCount > 0) {
            const float liveShare = static_cast<float>(itemTypeEnd - itemTypeStart) / static_cast<float>(totalCount);
            // With 10 of 100 cells live, a content of 500 and a view of 400, the size is 400 / 500
            // * 0.1 = 0.08. An overstretched list has its offset taken off, which shrinks the
            // handle.
            size = (m_ViewBounds.Size[axis] - std::abs(rOffset[axis])) / m_ContentBounds.Size[axis] * liveShare;
        }
        bar->SetSize(size);
        Guarded([&] { bar->SetValue(NormalizedPosition(axis)); });
    }
    mIsUpdatingBars = false;
}

void ReelScroller::UpdateScrollbarVisibility() const {
    for (const Axis axis : {Vertical, Horizontal})
        if (const Bar& bar = mBars[axis]; bar.Control && bar.Visibility != ScrollbarVisibility::Permanent)
            bar.Control->Owner()->SetActive(IsScrollingNeeded(axis));
}

void ReelScroller::UpdateCachedData() {
    // A missing bar passes. Without a viewport, viewRect() is the scroller's own rectangle, which
    // is not its own child, so the view then gives way to no bar.
    const auto isChild = [this](const Handle<Component>& rPart) {
        return !rPart || rPart->Owner()->Parent() == Owner();
    };
    const bool areAllChildren =
        isChild(&viewRect()) && isChild(mBars[Horizontal].Control) && isChild(mBars[Vertical].Control);
    for (const Axis axis : {Horizontal, Vertical}) {
        Bar& bar = mBars[axis];
        bar.IsExpanding =
            areAllChildren && bar.Control && bar.Visibility == ScrollbarVisibility::AutoHideAndExpandViewport;
        bar.Thickness = bar.Control ? bar.Control->GetRect().Size()[Across(axis)] : 0;
    }
}

float ReelScroller::RoomForBar(Axis nAxis) const {
    const Bar& bar = mBars[nAxis];
    return bar.IsExpanding && IsScrollingNeeded(nAxis) ? bar.Thickness + bar.Spacing : 0;
}

void ReelScroller::PlaceChildren(Axis nAxis) {
    if (nAxis == Vertical) {
        UpdateScrollbarLayout();
        MeasureBounds();
    } else if (content && (mBars[Horizontal].IsExpanding || mBars[Vertical].IsExpanding)) {
        ExpandViewport();
    }
}

void ReelScroller::ExpandViewport() {
    const auto leaveRoom = [this](Axis nAxis, float fRoom) {
        Stretch(viewRect(), nAxis, fRoom);
        Layout::Rebuild(*content->Owner());
        MeasureBounds();
    };
    // The view starts at full size, and each step needs the measuring of the one before, because
    // RoomForBar goes by the current bounds. With a content 290 high, a view of 300 and a
    // horizontal bar that takes 20, the height falls to 280, and only then is the vertical bar
    // needed.
    Stretch(viewRect(), Vertical, 0);
    leaveRoom(Horizontal, 0);
    leaveRoom(Horizontal, RoomForBar(Vertical));
    leaveRoom(Vertical, RoomForBar(Horizontal));
    // The horizontal bar may have made the vertical one necessary.
    if (viewRect().SizeDelta().x == 0)
        Stretch(viewRect(), Horizontal, RoomForBar(Vertical));
}

void ReelScroller::UpdateScrollbarLayout() const {
    // Each bar is shortened by the room of the other, so that the two do not overlap in the
    // corner.
    for (const Axis axis : {Horizontal, Vertical})
        if (mBars[axis].Control && mBars[Across(axis)].IsExpanding)
            Stretch(mBars[axis].Control->GetRect(), axis, RoomForBar(Across(axis)));
}

} // namespace Orvane::UI
