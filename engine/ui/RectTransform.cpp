/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle in the object's own
 * space and a local position for the object. Changed settings end in Resolve, which reads the
 * parent's rectangle, places the object and passes a changed rectangle on to child rectangles, the
 * layout and the UI components. Moves made from elsewhere arrive in OnMoved, which works the
 * anchored position out backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/canvas/Canvas.h"

namespace Orvane {

void RectTransform::Describe(TypeBuilder<RectTransform>& rType) {
    using Self = RectTransform;
    rType.Property("AnchorMin", &Self::AnchorMin, &Self::SetAnchorMin)
        .Property("AnchorMax", &Self::AnchorMax, &Self::SetAnchorMax)
        .Property("Pivot", &Self::Pivot, &Self::SetPivot)
        .Property("AnchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition)
        .Property("SizeDelta", &Self::SizeDelta, &Self::SetSizeDelta)
        .Property("LocalPosition", &Self::LocalPosition, &Self::SetLocalPosition, Transient{})
        .Property("LocalScale", &Self::LocalScale, &Self::SetLocalScale, Transient{})
        .Property("LocalEulerAngles", &Self::LocalEulerAngles, &Self::SetLocalEulerAngles, Transient{});
}

void RectTransform::SetAnchors(Vec2 rMin, Vec2 rMax) {
    // Both anchors are stored before the single Resolve, so no rectangle is worked out from a new
    // minimum and an old maximum.
    if (std::exchange(mAnchorMin, rMin) != rMin || mAnchorMax != rMax) {
        mAnchorMax = rMax;
        Resolve();
    }
}

void RectTransform::SetSize(Axis nAxis, float fSize) {
    Vec2 delta = mSizeDelta;
    // Solves the size formula in Resolve for the delta. In a parent 800 wide with anchors at 0.25
    // and 0.75, a size of 500 gives 500 - 400 = 100.
    delta[nAxis] = fSize - ParentRect().Size[nAxis] * (mAnchorMax[nAxis] - mAnchorMin[nAxis]);
    SetSizeDelta(delta);
}

void RectTransform::PlaceFromTopLeft(Axis nAxis, float fInset, float fSize) {
    // This anchors both axes, even though only one is placed; the other keeps its size delta and
    // anchored position. With equal anchors the size delta is the size itself.
    mAnchorMin = mAnchorMax = Vec2(0, 1);
    mSizeDelta[nAxis] = fSize;
    // The y axis points up, so insets from the top are negative: inset 10, size 40 and pivot 0.5
    // give -10 - 20 = -30.
    mAnchoredPosition[nAxis] = nAxis == Horizontal ? fInset + fSize * mPivot.x : -fInset - fSize * (1 - mPivot.y);
    Resolve();
}

Rect RectTransform::WorldRect() const {
    return mRect.Transformed(Owner()->LocalToWorld());
}

Rect RectTransform::RectIn(const SceneObject& rSpace) const {
    if (!Owner()->IsWithin(rSpace))
        return mRect.Transformed(rSpace.WorldToLocal() * Owner()->LocalToWorld());
    // Multiplying up through the parents needs no inverse of the ancestor's matrix, so even a
    // scale of 0 there does no harm.
    Mat4 matrix(1);
    for (const SceneObject* object = Owner().Get(); object != &rSpace; object = object->Parent().Get())
        matrix = object->LocalToParent() * matrix;
    return mRect.Transformed(matrix);
}

Rect RectTransform::ScreenRect() const {
    const Handle<Canvas> canvas = Owner()->GetComponentInParent<Canvas>();
    return canvas && canvas->WorldCamera ? canvas->WorldCamera->WorldToScreen(WorldRect()) : Rect();
}

Vec2 RectTransform::ScreenToLocal(Vec2 rScreenPoint, const Camera& rCamera) const {
    const Vec2 world = rCamera.ScreenToWorld(rScreenPoint);
    return TransformPoint(Owner()->WorldToLocal(), Vec3(world, Owner()->Position().z));
}

void RectTransform::OnAttached() {
    // Takes over the place where the object stands; Resolve alone would move it to the stored
    // anchored position.
    OnMoved();
    Resolve();
}

void RectTransform::OnParentChanged(Keep nKept) {
    if (nKept == Keep::World) {
        // Keeps the size by solving for the delta under the new parent. For other values of nKept
        // the settings stay and the rectangle follows the new parent.
        mSizeDelta = mRect.Size - ParentRect().Size * (mAnchorMax - mAnchorMin);
        OnMoved();
    }
    Resolve();
}

void RectTransform::OnMoved() {
    // Skips the move that Resolve makes itself, which already comes from the anchored position.
    if (!mIsPlacingOwner)
        mAnchoredPosition = Vec2(Owner()->LocalPosition()) - AnchorPoint();
}

void RectTransform::Change(Vec2& rSetting, Vec2 rValue) {
    if (std::exchange(rSetting, rValue) != rValue)
        Resolve();
}

Rect RectTransform::ParentRect() const {
    const Handle<SceneObject> parent = Owner()->Parent();
    // Looks at the direct parent only, so an object without a RectTransform in between cuts the
    // chain.
    const RectTransform* parentRect = parent ? parent->FindComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->mRect : Rect();
}

Vec2 RectTransform::AnchorPoint() const {
    // Anchors at 0.2 and 0.6 with a pivot of 0.5 give the point at 0.4 of the parent.
    return ParentRect().At(glm::mix(mAnchorMin, mAnchorMax, mPivot));
}

void RectTransform::Resolve() {
    SceneObject& owner = *Owner();
    mIsPlacingOwner = true;
    // Done before the early return below, because a new anchored position moves the object without
    // changing its rectangle.
    owner.SetLocalPosition(Vec3(AnchorPoint() + mAnchoredPosition, owner.LocalPosition().z));
    mIsPlacingOwner = false;

    const Vec2 size = ParentRect().Size * (mAnchorMax - mAnchorMin) + mSizeDelta;
    const Rect rect{-mPivot * size, size};
    // Children depend on this rectangle alone, so an equal one ends the walk. It is stored first
    // because they read it through ParentRect.
    if (std::exchange(mRect, rect) == rect)
        return;
    for (const Ptr<SceneObject>& child : owner.ChildList())
        if (RectTransform* childRect = child->FindComponent<RectTransform>())
            childRect->Resolve();
    Layout::MarkDirty(owner);
    for (const Handle<UiComponent>& component : owner.GetComponents<UiComponent>())
        component->OnRectChanged();
}

} // namespace Orvane
