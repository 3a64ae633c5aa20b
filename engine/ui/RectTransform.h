#pragma once

#include "engine/scene/SceneObject.h"

namespace Orvane {

class Camera;

/// Indexes the x and y of a vector.
enum Axis : int { Horizontal = 0, Vertical = 1 };

/// Gives its object a rectangle, hung between two anchors in its parent's rectangle, and places the object at the
/// rectangle's pivot. Moving the object moves the rectangle.
class RectTransform : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& rType);

    /// Fractions of the parent's rectangle, from its bottom left corner.
    Vec2 AnchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vec2 rAnchor) { Change(mAnchorMin, rAnchor); }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vec2 rAnchor) { Change(mAnchorMax, rAnchor); }
    void SetAnchors(Vec2 rMin, Vec2 rMax);
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 rPivot) { Change(mPivot, rPivot); }
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vec2 rPosition) { Change(mAnchoredPosition, rPosition); }
    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 rDelta) { Change(mSizeDelta, rDelta); }

    Vec2 Size() const { return mRect.Size; }
    /// Resizes it along one axis, keeping its anchors.
    void SetSize(Axis nAxis, float fSize);
    /// Anchors it to its parent's top left corner, with its left or top edge that far in.
    void PlaceFromTopLeft(Axis nAxis, float fInset, float fSize);

    /// In its object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return mRect; }
    Rect WorldRect() const;
    /// In another object's space. For an ancestor the result is exact, however that is scaled or moved itself.
    Rect RectIn(const SceneObject& rSpace) const;
    /// In screen pixels, as its canvas's camera sees it; empty outside a canvas.
    Rect ScreenRect() const;
    /// The point of its own space that the camera shows at that screen point.
    Vec2 ScreenToLocal(Vec2 rScreenPoint, const Camera& rCamera) const;

private:
    void OnAttached() override;
    void OnParentChanged(Keep nKept) override;
    void OnMoved() override;

    // The object's transform, for bindings and animations, which reach only components.
    Vec3 LocalPosition() const { return Owner()->LocalPosition(); }
    void SetLocalPosition(Vec3 rPosition) { Owner()->SetLocalPosition(rPosition); }
    Vec3 LocalScale() const { return Owner()->LocalScale(); }
    void SetLocalScale(Vec3 rScale) { Owner()->SetLocalScale(rScale); }
    Vec3 LocalEulerAngles() const { return Owner()->LocalEulerAngles(); }
    void SetLocalEulerAngles(Vec3 rDegrees) { Owner()->SetLocalEulerAngles(rDegrees); }

    void Change(Vec2& rSetting, Vec2 rValue);
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Works the rectangle and the object's position out again, and passes a change on.
    void Resolve();

    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mAnchoredPosition{0};
    Vec2 mSizeDelta{100};
    Rect mRect;
    bool mIsPlacingOwner = false;
};

} // namespace Orvane
