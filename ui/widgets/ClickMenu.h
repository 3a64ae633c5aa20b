#pragma once

#include "core/TSceneSingleton.h"
#include "engine/ui/canvas/Canvas.h"

namespace Orvane::UI {

/// Places a menu with one corner on a screen point, opening to whichever side has room.
class ClickMenu : public Core::TSceneSingleton<ClickMenu> {
public:
    /// Which way the menu opens from the point.
    enum Placement { LeftAbove, RightAbove, RightBelow, LeftBelow, Nowhere };

    /// Only the first call takes the menu under the canvas; later ones activate it and reuse that first rectangle.
    Handle<SceneObject> CreateMenu(Vec3 rCurMousePositon, const Handle<SceneObject>& rNewObj, float fWidth,
                                   float fHeight);
    void CloseMenu() const;
    Placement CheckEdge(Vec2 rPoint) const;

    Handle<SceneObject> kNewMenu;

private:
    void OnStart() override;
    void SetMenu(Vec2 rPivot, Vec2 rScaleSize) const;

    Vec2 mScaleSize{0};
    Handle<RectTransform> mMenuRect;
    Handle<Canvas> mCanvas;
    Vec2 mLocalPosition{0};
};

} // namespace Orvane::UI
