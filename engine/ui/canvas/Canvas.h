#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/UiComponent.h"

namespace Orvane {

/// The root of a user interface. It stretches its rectangle over what its camera sees, and draws the graphics below
/// it in hierarchy order, later ones on top.
class Canvas : public Renderer {
public:
    static void Describe(TypeBuilder<Canvas>& rType);

    /// The enabled canvases, the topmost first.
    static std::vector<Handle<Canvas>> All();
    /// Fits every canvas to its camera and brings all layouts up to date. The frame loop does so before it draws.
    static void UpdateAll();

    /// Screen pixels for each of its units, as its CanvasScaler decides; 1 without one.
    float ScaleFactor() const;
    /// The part of the screen that it covers.
    Rect PixelRect() const;
    /// The topmost object that catches a touch at that screen point.
    Handle<SceneObject> HitTest(Vec2 rScreenPoint) const;

    void Draw(DrawList& rList, const Camera& rCamera) override;

    Handle<Camera> WorldCamera;

private:
    void OnEnable() override;
    void FitToCamera();
};

} // namespace Orvane
