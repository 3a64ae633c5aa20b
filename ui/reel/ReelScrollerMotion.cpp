/*
 * Moves the content in answer to drags, the wheel, the bars and its own momentum, and estimates
 * how far the whole list has been scrolled. Input handlers measure the bounds, work out a position
 * and pass it to SetContentAnchoredPosition, which then lets rows come and go. OnLateFrame springs
 * back or coasts, tracks the velocity of a drag and reports changes. Bounds are kept in the view's
 * space, and code that reads them has to refresh them first with UpdateBounds.
 */
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/reel/ReelScroller.h"

namespace Orvane::UI {
namespace {

constexpr float RubberStiffness = 0.55f;
// In units per second. Decay alone would not bring the velocity to exactly 0, which is what
// IsMoving and OnLateFrame test for.
constexpr float SlowestSpeed = 1;
/// How quickly, per second, the measured velocity follows the finger's.
constexpr float VelocityTracking = 10;
constexpr float SmallestMove = 0.01f;

} // namespace

void ReelScroller::MeasureBounds() {
    m_ViewBounds = viewRect().LocalRect();
    m_ContentBounds = content ? content->RectIn(*viewRect().Owner()) : Rect();
}

void ReelScroller::UpdateBounds(bool bUpdateItems) {
    MeasureBounds();
    if (!content)
        return;
    // Rows are chosen by the true content bounds, before the padding below hides a gap. New cells
    // then need a layout run before they can be measured.
    if (bUpdateItems && UpdateItems()) {
        Canvas::UpdateAll();
        MeasureBounds();
    }
    // Content smaller than the view behaves as if it filled it, growing away from its pivot.
    const Vec2 excess = glm::max(m_ViewBounds.Size - m_ContentBounds.Size, Vec2(0));
    // A content of 300 in a view of 400 with its pivot at the top, 1, has its lower edge moved
    // down by 100 while the upper one stays.
    m_ContentBounds = {m_ContentBounds.Min - excess * content->Pivot(), m_ContentBounds.Size + excess};
}

Vec2 ReelScroller::CalculateOffset(Vec2 rDelta) const {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted)
        return offset;
    // Gives the correction that brings the content back over the view after a move of rDelta. With
    // the view at 0 to 400 and the content at 0 to 1000, a move of 30 to the right leaves a gap of
    // 30, so the offset is -30.
    const Vec2 toLowEdge = m_ViewBounds.Min - (m_ContentBounds.Min + rDelta);
    const Vec2 toHighEdge = m_ViewBounds.Max() - (m_ContentBounds.Max() + rDelta);
    if (horizontal)
        offset.x = toLowEdge.x < 0 ? toLowEdge.x : std::max(toHighEdge.x, 0.0f);
    if (vertical)
        offset.y = toHighEdge.y > 0 ? toHighEdge.y : std::min(toLowEdge.y, 0.0f);
    return offset;
}

float ReelScroller::RubberDelta(float fOverStretching, float fViewSize) {
    if (fViewSize <= 0)
        return 0;
    // The result nears the size of the view but does not reach it: 100 beyond the edge of a view
    // of 400 gives about 48.
    return std::copysign((1 - 1 / (std::abs(fOverStretching) * RubberStiffness / fViewSize + 1)) * fViewSize,
                         fOverStretching);
}

void ReelScroller::OnInitializePotentialDrag(const PointerEvent& rEvent) {
    if (rEvent.Button == MouseButton::Left)
        velocity = Vec2(0);
}

void ReelScroller::OnBeginDrag(const PointerEvent& rEvent) {
    if (rEvent.Button != MouseButton::Left || !IsActive())
        return;
    UpdateBounds();
    // Taken from where the button went down, so that the way covered before the drag began counts
    // too.
    m_PointerStartLocalCursor = viewRect().ScreenToLocal(rEvent.PressPosition, *rEvent.PressCamera);
    m_ContentStartPosition = content->AnchoredPosition();
    m_Dragging = true;
}

void ReelScroller::OnDrag(const PointerEvent& rEvent) {
    if (rEvent.Button != MouseButton::Left || !IsActive() || !m_Dragging)
        return;
    UpdateBounds();
    const Vec2 cursor = viewRect().ScreenToLocal(rEvent.Position, *rEvent.PressCamera);
    // Worked out from the start of the drag, not step by step, so errors do not add up. Compensate
    // shifts the start position whenever rows change the content's origin.
    Vec2 position = m_ContentStartPosition + cursor - m_PointerStartLocalCursor;
    const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // Puts the content back at the edge; an elastic list then gives up part of that again, so
    // pulling 100 too far shows as about 48 with a view of 400 and a rubberScale of 1.
    position += offset;
    if (movementType == MovementType::Elastic)
        for (const Axis axis : {Horizontal, Vertical})
            position[axis] -= RubberDelta(offset[axis], m_ViewBounds.Size[axis]) * rubberScale;
    SetContentAnchoredPosition(position);
}

void ReelScroller::OnEndDrag(const PointerEvent& rEvent) {
    if (rEvent.Button == MouseButton::Left)
        m_Dragging = false;
}

void ReelScroller::OnScroll(const PointerEvent& rEvent) {
    if (!IsActive())
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vec2 delta(rEvent.ScrollDelta.x, -rEvent.ScrollDelta.y);
    // A list with one axis takes the stronger of the two wheel directions, so an ordinary wheel
    // moves a horizontal list as well.
    if (vertical && !horizontal)
        delta = {0, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
    else if (horizontal && !vertical)
        delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0};
    delta *= scrollSensitivity;
    if (movementType == MovementType::Clamped)
        delta += CalculateOffset(delta);
    SetContentAnchoredPosition(content->AnchoredPosition() + delta);
    UpdateBounds();
}

void ReelScroller::SetContentAnchoredPosition(Vec2 rPosition) {
    const Vec2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its present position.
    const Vec2 position(horizontal ? rPosition.x : current.x, vertical ? rPosition.y : current.y);
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    // Rows added or removed here may shift the content again, so its position afterwards can
    // differ from the one asked for.
    UpdateBounds(true);
}

void ReelScroller::OnLateFrame() {
    if (!content)
        return;
    // Cells made during this frame must be placed before the content is measured, or the spring would pull at a gap.
    Canvas::UpdateAll();
    UpdateScrollbarVisibility();
    UpdateBounds();

    // Unscaled, so the list keeps moving while game time is slowed or stopped.
    const float deltaTime = Time::UnscaledDelta();
    Vec2 offset = CalculateOffset(Vec2(0));
    if (!m_Dragging && (offset != Vec2(0) || velocity != Vec2(0)))
        offset = Coast(offset, deltaTime);
    // With a frame of 0.02 seconds the velocity goes 0.2 of the way to the measured one, which
    // evens out jerky input.
    if (m_Dragging && inertia && deltaTime > 0)
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - m_PrevPosition) / deltaTime, deltaTime * VelocityTracking);

    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->AnchoredPosition() != m_PrevPosition) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the listeners have run, so the next frame compares with where they left the
        // content.
        UpdatePrevData();
    }
}

Vec2 ReelScroller::Coast(Vec2 rOffset, float fDeltaTime) {
    Vec2 position = content->AnchoredPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (movementType == MovementType::Elastic && rOffset[axis] != 0) {
            // The spring starts from the current velocity, so a fling runs over the edge before it
            // turns back.
            position[axis] =
                SmoothDamp(position[axis], position[axis] + rOffset[axis], velocity[axis], elasticity, fDeltaTime);
        } else if (inertia) {
            // Raised to the frame time, so the frame rate does not matter: at 0.135 a speed of
            // 1000 is down to 135 after one second.
            velocity[axis] *= std::pow(decelerationRate, fDeltaTime);
            if (std::abs(velocity[axis]) < SlowestSpeed)
                velocity[axis] = 0;
            position[axis] += velocity[axis] * fDeltaTime;
        } else {
            velocity[axis] = 0;
        }
    }
    if (movementType == MovementType::Clamped) {
        rOffset = CalculateOffset(position - content->AnchoredPosition());
        position += rOffset;
    }
    SetContentAnchoredPosition(position);
    return rOffset;
}

std::optional<ReelScroller::Estimate> ReelScroller::EstimateList(Axis nAxis) const {
    if (totalCount <= 0 || itemTypeEnd <= itemTypeStart)
        return std::nullopt;
    // Takes the average live cell as the size of all. Live cells 5 to 14 in a content of 500 give
    // 50 each; with 20 scrolled into the content, a view of 400 and a total of 100, Travelled is
    // 20 + 250 = 270 and Range is 5000 - 400 = 4600.
    const float element = m_ContentBounds.Size[nAxis] / static_cast<float>(itemTypeEnd - itemTypeStart);
    const float intoContent = nAxis == Horizontal ? m_ViewBounds.Min.x - m_ContentBounds.Min.x
                                                  : m_ContentBounds.Max().y - m_ViewBounds.Max().y;
    return Estimate{intoContent + element * static_cast<float>(itemTypeStart),
                    element * static_cast<float>(totalCount) - m_ViewBounds.Size[nAxis]};
}

float ReelScroller::NormalizedPosition(Axis nAxis) {
    UpdateBounds();
    const std::optional<Estimate> list = EstimateList(nAxis);
    if (!list)
        return 0.5f;
    // The whole list fits the view, so there is no range to divide by.
    if (list->Range <= 0)
        return list->Travelled > 0 ? 1 : 0;
    return list->Travelled / list->Range;
}

void ReelScroller::SetNormalizedPosition(float fValue, Axis nAxis) {
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const std::optional<Estimate> list = EstimateList(nAxis);
    const float advance = list ? fValue * list->Range - list->Travelled : 0;
    if (std::abs(advance) <= SmallestMove)
        return;
    Vec3 position = content->Owner()->LocalPosition();
    // Going forward moves the content left, or up in a vertical list.
    position[nAxis] += nAxis == Horizontal ? -advance : advance;
    content->Owner()->SetLocalPosition(position);
    // Otherwise the list would coast on from the position just set.
    velocity[nAxis] = 0;
    UpdateBounds(true);
}

void ReelScroller::SetNormalizedPositions(Vec2 rPosition) {
    SetNormalizedPosition(rPosition.x, Horizontal);
    SetNormalizedPosition(rPosition.y, Vertical);
}

void ReelScroller::UpdatePrevData() {
    m_PrevPosition = content ? content->AnchoredPosition() : Vec2(0);
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

} // namespace Orvane::UI
