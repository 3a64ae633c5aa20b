/*
 * Moves a content rectangle behind a window. Dragging, the wheel, coasting and centring all go
 * through MoveBy, which limits the offset and gives back what was really applied. Drag events
 * gather that movement during the frame, and the late frame step turns it into a speed, which
 * carries the content on after release. Content must be set before any of these are used.
 */
#include "engine/ui/controls/PanArea.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Orvane {
namespace {

constexpr float UnitsPerNotch = 90;
constexpr float SpeedLeftAfterASecond = 0.05f;
constexpr float SlowestSpeed = 5;
/// How much of a frame's own speed goes into the measured speed of a drag.
constexpr float SpeedSmoothing = 0.5f;

} // namespace

void PanArea::Describe(TypeBuilder<PanArea>& rType) {
    rType.Field("Content", &PanArea::Content);
}

void PanArea::CenterOn(Vec2 rPoint) {
    mVelocity = Vec2(0);
    // The point sits at the content's position plus rPoint in the window's space. With the middle
    // at 0, content at 50 and the point at 30, the offset is -80, which brings the point to 0.
    MoveBy(GetRect().LocalRect().Center() - Vec2(Content->Owner()->LocalPosition()) - rPoint);
}

void PanArea::OnInitializePotentialDrag(const PointerEvent&) {
    mVelocity = Vec2(0);
}

void PanArea::OnBeginDrag(const PointerEvent&) {
    mIsDragging = true;
}

void PanArea::OnDrag(const PointerEvent& rEvent) {
    // Both ends of the movement are converted, since Delta is in screen units and the content
    // moves in local ones.
    const Vec2 to = GetRect().ScreenToLocal(rEvent.Position, *rEvent.PressCamera);
    const Vec2 from = GetRect().ScreenToLocal(rEvent.Position - rEvent.Delta, *rEvent.PressCamera);
    // Adds up, as a frame may bring several drag events. Pushing against an edge adds nothing and
    // so builds no speed.
    mDraggedThisFrame += MoveBy(to - from);
}

void PanArea::OnEndDrag(const PointerEvent&) {
    mIsDragging = false;
}

void PanArea::OnScroll(const PointerEvent& rEvent) {
    const Vec2 notches = rEvent.ScrollDelta;
    mVelocity = Vec2(0);
    // Most wheels only turn one way, which then serves for content that only moves sideways.
    MoveBy((Overhang().y > 0 ? -notches : Vec2(notches.y - notches.x, 0)) * UnitsPerNotch);
}

void PanArea::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(mDraggedThisFrame, Vec2(0));
    if (seconds <= 0)
        return;
    // A finger held still halves the speed each frame, 800 to 400 to 200, so a drag that pauses
    // before release hardly coasts.
    if (mIsDragging)
        mVelocity = Lerp(mVelocity, dragged / seconds, SpeedSmoothing);
    else if (glm::length(mVelocity) > SlowestSpeed)
        mVelocity = MoveBy(mVelocity * seconds) / seconds * std::pow(SpeedLeftAfterASecond, seconds);
}

void PanArea::OnDisable() {
    UiComponent::OnDisable();
    mIsDragging = false;
    mVelocity = Vec2(0);
}

Vec2 PanArea::Overhang() const {
    return glm::max(Content->Size() - GetRect().Size(), Vec2(0));
}

Vec2 PanArea::MoveBy(Vec2 rOffset) {
    const Vec2 overhang = Overhang();
    const Vec2 corner = Vec2(Content->Owner()->LocalPosition()) + Content->LocalRect().Min;
    const Vec2 furthest = GetRect().LocalRect().Min - corner;
    // With a window from 0 to 100 and content 300 long starting at -50, furthest is 50 and the
    // overhang 200, so offsets from -150 to 50 are allowed.
    Vec2 offset = glm::clamp(rOffset, furthest - overhang, furthest);
    for (const Axis axis : {Horizontal, Vertical})
        if (overhang[axis] == 0)
            offset[axis] = 0;
    Content->SetAnchoredPosition(Content->AnchoredPosition() + offset);
    return offset;
}

} // namespace Orvane
