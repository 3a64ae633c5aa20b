#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

#include <optional>

namespace Orvane {

class DrawList;

/// What an object hands down to its own graphics and to everything below it while a canvas is drawn.
struct DrawState {
    Color Tint = Color::White;
    /// In world units.
    std::optional<Rect> Clip;
    /// Applied after each object's own transform. It changes only the picture, not where touches land.
    Mat4 Distortion{1};
    /// Screen pixels for each unit of the canvas.
    float PixelsPerUnit = 1;
};

/// Base of the components that live on a rectangle. The canvas asks the enabled ones how to draw and hit their object.
class UiComponent : public Component {
public:
    /// Its object's rectangle, which is added when missing.
    RectTransform& GetRect() const;

    virtual void AdjustDrawing(DrawState& /*rState*/) {}
    virtual void Draw(DrawList& /*rList*/, const DrawState& /*rState*/) {}
    /// False keeps a touch at that world point from its object and from everything below it.
    virtual bool LetsTouchIn(Vec2 /*rWorldPoint*/) const { return true; }
    virtual bool CatchesTouch(Vec2 /*rWorldPoint*/) const { return false; }

    /// Its rectangle changed size or pivot.
    virtual void OnRectChanged() {}
    /// Around the next layout pass, when asked for with Layout::Announce.
    virtual void OnBeforeLayout() {}
    virtual void OnAfterLayout() {}

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void MarkLayoutDirty() const;

    /// Stores a setting and gives whether it changed, so that setting the same value again costs nothing.
    template <class T>
    static bool Assign(T& rSetting, T rValue) {
        if (rSetting == rValue)
            return false;
        rSetting = std::move(rValue);
        return true;
    }

    /// Stores a setting on which the layout depends.
    template <class T>
    void AssignForLayout(T& rSetting, T rValue) {
        if (Assign(rSetting, std::move(rValue)))
            MarkLayoutDirty();
    }

private:
    mutable Handle<RectTransform> mRect;
};

} // namespace Orvane
