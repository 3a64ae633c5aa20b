/*
 * Draws a user interface and finds what a touch hits in it. UpdateAll fits the canvases to their
 * cameras and then flushes the layouts; Draw and HitTest walk the tree down from the canvas's
 * object. Drawing goes from parent to child and from first to last, and hit testing goes the other
 * way, so what was drawn on top is asked first.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Orvane {
namespace {

template <class TVisit>
void ForEachUiComponent(const SceneObject& rObject, TVisit rVisit) {
    // Counts by index and reads the size anew each round, because a visit may add a component, as
    // GetRect does when the rectangle is missing, and that could invalidate iterators.
    for (size_t index = 0; index < rObject.ComponentList().size(); ++index) {
        auto* component = dynamic_cast<UiComponent*>(rObject.ComponentList()[index].get());
        if (component && component->IsEnabled())
            rVisit(*component);
    }
}

// The state is taken by value, so adjustments reach this object's graphics and its children but
// not its siblings.
void DrawTree(const SceneObject& rObject, DrawList& rList, DrawState rState) {
    // Every adjustment is made before the first Draw, so the order of the components does not
    // decide which graphics it affects.
    ForEachUiComponent(rObject, [&](UiComponent& rComponent) { rComponent.AdjustDrawing(rState); });
    // An alpha of 0 skips the whole branch, not just this object.
    if (rState.Tint.A <= 0)
        return;
    ForEachUiComponent(rObject, [&](UiComponent& rComponent) { Guarded([&] { rComponent.Draw(rList, rState); }); });
    for (const Ptr<SceneObject>& child : rObject.ChildList())
        if (child->IsActiveSelf())
            DrawTree(*child, rList, rState);
}

SceneObject* HitTree(SceneObject& rObject, Vec2 rWorldPoint) {
    bool isOpen = true;
    ForEachUiComponent(rObject, [&](UiComponent& rComponent) { isOpen &= rComponent.LetsTouchIn(rWorldPoint); });
    if (!isOpen)
        return nullptr;
    // Children lie on top of their parent and later ones on top of earlier ones, so they are asked
    // from last to first, and the object itself last.
    for (auto child = rObject.ChildList().rbegin(); child != rObject.ChildList().rend(); ++child)
        if (SceneObject* hit = (*child)->IsActiveSelf() ? HitTree(**child, rWorldPoint) : nullptr)
            return hit;
    bool isHit = false;
    ForEachUiComponent(rObject, [&](UiComponent& rComponent) { isHit |= rComponent.CatchesTouch(rWorldPoint); });
    return isHit ? &rObject : nullptr;
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& rType) {
    rType.Field("WorldCamera", &Canvas::WorldCamera);
}

std::vector<Handle<Canvas>> Canvas::All() {
    std::vector<Handle<Canvas>> canvases;
    for (const Handle<Renderer>& renderer : Running())
        if (Handle<Canvas> canvas = renderer.As<Canvas>())
            canvases.insert(canvases.begin(), std::move(canvas));
    std::ranges::stable_sort(canvases, std::greater(), [](const Handle<Canvas>& rCanvas) {
        return std::pair(rCanvas->WorldCamera ? rCanvas->WorldCamera->Depth : 0, rCanvas->SortingOrder);
    });
    return canvases;
}

void Canvas::UpdateAll() {
    // Fitting comes first, since a new canvas size can mark layouts dirty, which Flush then brings
    // up to date.
    for (const Handle<Canvas>& canvas : All())
        canvas->FitToCamera();
    Layout::Flush();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Owner()->FindComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(PixelRect().Size) : 1;
}

Rect Canvas::PixelRect() const {
    return WorldCamera ? WorldCamera->PixelRect() : Rect();
}

Handle<SceneObject> Canvas::HitTest(Vec2 rScreenPoint) const {
    if (!PixelRect().Contains(rScreenPoint))
        return nullptr;
    return HitTree(*Owner(), WorldCamera->ScreenToWorld(rScreenPoint));
}

void Canvas::Draw(DrawList& rList, const Camera& rCamera) {
    // Other cameras draw nothing of this canvas.
    if (&rCamera == WorldCamera.Get())
        DrawTree(*Owner(), rList, {.PixelsPerUnit = ScaleFactor()});
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    FitToCamera();
}

void Canvas::FitToCamera() {
    const Rect pixels = PixelRect();
    if (pixels.IsEmpty())
        return;
    const Rect view = WorldCamera->WorldRect();
    // With 1920 x 1080 pixels and a factor of 1.5 the canvas is 1280 x 720 units. If the camera
    // sees 10 world units in height, the scale below is 10 / 720, which makes the canvas exactly
    // fill the view's height.
    const Vec2 size = pixels.Size / ScaleFactor();
    SceneObject& owner = *Owner();
    owner.GetOrAddComponent<RectTransform>()->SetSizeDelta(size);
    owner.SetPosition(Vec3(view.Center(), owner.Position().z));
    if (const Vec3 scale(view.Size.y / size.y); scale != owner.LocalScale())
        owner.SetLocalScale(scale);
}

} // namespace Orvane
