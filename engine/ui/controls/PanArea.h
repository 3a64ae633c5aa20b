#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace Orvane {

/// A window on a larger child, which drags, coasts and follows the wheel, and stops where its edge meets the window's.
class PanArea : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    static void Describe(TypeBuilder<PanArea>& rType);

    /// Brings that point of the content's own space as near to the middle as the edges allow.
    void CenterOn(Vec2 rPoint);

    void OnInitializePotentialDrag(const PointerEvent& rEvent) override;
    void OnBeginDrag(const PointerEvent& rEvent) override;
    void OnDrag(const PointerEvent& rEvent) override;
    void OnEndDrag(const PointerEvent& rEvent) override;
    void OnScroll(const PointerEvent& rEvent) override;

    /// A direct child. Along an axis on which it is no larger than the window it stays where it is.
    Handle<RectTransform> Content;

private:
    void OnLateFrame() override;
    void OnDisable() override;

    /// How far the content sticks out of the window along each axis; 0 where it fits.
    Vec2 Overhang() const;
    /// Gives how far the content really moved.
    Vec2 MoveBy(Vec2 rOffset);

    Vec2 mVelocity{0};
    Vec2 mDraggedThisFrame{0};
    bool mIsDragging = false;
};

} // namespace Orvane
