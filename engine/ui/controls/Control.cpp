/*
 * Animates the drawn picture after a press. The pointer handlers only set a flag; the late frame
 * step moves a depth between 0 and 1 towards it, and the drawing step turns that depth into a tint
 * and a scaling.
 */
#include "engine/ui/controls/Control.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Orvane {
namespace {

constexpr float PressSeconds = 0.04f;
constexpr float ReleaseSeconds = 0.12f;

// Leaves rCentre where it is: a point p goes to p * scale + centre * (1 - scale), so with centre
// 100 and scale 0.9, 100 gives 90 + 10 = 100.
Mat4 ScalingAbout(Vec2 rCentre, float fScale) {
    Mat4 matrix(1);
    matrix[0].x = matrix[1].y = fScale;
    matrix[3] = Vec4(rCentre * (1 - fScale), 0, 1);
    return matrix;
}

} // namespace

void Control::Describe(TypeBuilder<Control>& rType) {
    rType.Property("Interactable", &Control::Interactable)
        .Field("PressedScale", &Control::PressedScale)
        .Field("PressedTint", &Control::PressedTint)
        .Field("DisabledTint", &Control::DisabledTint);
}

// The walk starts at its own object and goes to the root. A disabled group is ignored, so it
// blocks nothing.
bool Control::IsInteractable() const {
    for (Handle<SceneObject> object = Owner(); object; object = object->Parent())
        if (const auto* group = object->FindComponent<CanvasGroup>();
            group && group->IsEnabled() && !group->Interactable)
            return false;
    return Interactable;
}

void Control::AdjustDrawing(DrawState& rState) {
    // Looks at its own flag only: a canvas group that blocks the control does not bring
    // DisabledTint in here.
    if (!Interactable)
        rState.Tint = rState.Tint * DisabledTint;
    if (mDepth == 0)
        return;
    rState.Tint = rState.Tint * Lerp(Color::White, PressedTint, mDepth);
    rState.Distortion *= ScalingAbout(GetRect().WorldRect().Center(), Lerp(1.0f, PressedScale, mDepth));
}

void Control::OnPointerDown(const PointerEvent&) {
    mIsPressed = IsInteractable();
}

void Control::OnPointerUp(const PointerEvent&) {
    mIsPressed = false;
}

void Control::OnLateFrame() {
    // The sign of the divisor sets the direction. A frame of 0.02 s adds 0.5 to the depth during a
    // press, and takes off about 0.17 after it.
    if (mIsPressed || mDepth > 0)
        mDepth = Clamp01(mDepth + Time::UnscaledDelta() / (mIsPressed ? PressSeconds : -ReleaseSeconds));
}

void Control::OnDisable() {
    UiComponent::OnDisable();
    mIsPressed = false;
    // Otherwise it would still look partly pressed when enabled again.
    mDepth = 0;
}

} // namespace Orvane
