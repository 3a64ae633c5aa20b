/*
 * Opens a menu beside a screen point, on a side where it fits. OnStart finds the canvas that
 * everything else measures against, so it must have run before CreateMenu. CreateMenu stores the
 * local point and the scaled size for CheckEdge and SetMenu, and the Placement found is the index
 * into Pivots, whose order must match the enum.
 */
#include "ui/widgets/ClickMenu.h"

#include "engine/scene/Scene.h"
#include "ui/UITool.h"

#include <array>

namespace Orvane::UI {
namespace {

/// The menu's pivot for each placement.
constexpr std::array<Vec2, ClickMenu::Nowhere> Pivots{{{1, 0}, {0, 0}, {0, 1}, {1, 1}}};

} // namespace

void ClickMenu::OnStart() {
    const auto hasCanvas = [](const SceneObject& rObject) { return rObject.FindComponent<Canvas>() != nullptr; };
    if (const Handle<SceneObject> object = Scene::Current().FindActive(hasCanvas))
        mCanvas = object->GetComponent<Canvas>();
}

Handle<SceneObject> ClickMenu::CreateMenu(Vec3 rCurMousePositon, const Handle<SceneObject>& rNewObj, float fWidth,
                                          float fHeight) {
    kNewMenu = rNewObj;
    mLocalPosition = UITool::ScreenPointToLocalPointInRectangle(mCanvas->Owner()->GetComponent<RectTransform>(),
                                                                rCurMousePositon, mCanvas->WorldCamera);
    mScaleSize = Vec2(fWidth, fHeight) * mCanvas->ScaleFactor();
    if (mMenuRect) {
        kNewMenu->SetActive(true);
    } else {
        kNewMenu->SetParent(mCanvas->Owner(), Keep::World);
        mMenuRect = kNewMenu->GetComponent<RectTransform>();
    }
    // When no side has room, SetMenu is skipped and the menu keeps the size and position it had.
    if (const Placement placement = CheckEdge(mLocalPosition); placement != Nowhere)
        SetMenu(Pivots[placement], mScaleSize);
    return kNewMenu;
}

// Only hides the menu; its rectangle is kept for the next CreateMenu.
void ClickMenu::CloseMenu() const {
    if (kNewMenu)
        kNewMenu->SetActive(false);
}

// Measures from the middle of the canvas and prefers right below, then left below, left above and
// right above. On a canvas of 800 by 600, a menu of 200 by 100 at (300, 0) would reach 500, past
// 400, so it opens LeftBelow with pivot (1, 1).
ClickMenu::Placement ClickMenu::CheckEdge(Vec2 rPoint) const {
    const Vec2 half = mCanvas->PixelRect().Size * 0.5f;
    const bool fitsRight = rPoint.x + mScaleSize.x <= half.x;
    const bool fitsLeft = rPoint.x - mScaleSize.x >= -half.x;
    const bool fitsAbove = rPoint.y + mScaleSize.y <= half.y;
    const bool fitsBelow = rPoint.y - mScaleSize.y >= -half.y;
    if (fitsRight && fitsBelow)
        return RightBelow;
    if (fitsLeft && (fitsBelow || fitsAbove))
        return fitsBelow ? LeftBelow : LeftAbove;
    return fitsRight && fitsAbove ? RightAbove : Nowhere;
}

void ClickMenu::SetMenu(Vec2 rPivot, Vec2 rScaleSize) const {
    mMenuRect->SetSizeDelta(rScaleSize);
    mMenuRect->SetAnchors(Vec2(0), Vec2(0));
    mMenuRect->SetPivot(rPivot);
    mMenuRect->Owner()->SetLocalScale(Vec3(1));
    mMenuRect->Owner()->SetLocalPosition(Vec3(mLocalPosition, 0));
}

} // namespace Orvane::UI
