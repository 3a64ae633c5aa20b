#include "tests/support/TestCanvas.h"

#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/EventSystem.h"

namespace Orvane::Testing {

TestCanvas::TestCanvas()
    : View(SceneObject::Create("Camera")->AddComponent<Camera>()), Root(SceneObject::Create("Canvas")) {
    Root->AddComponent<EventSystem>();
    Root->AddComponent<CanvasScaler>();
    Root->AddComponent<Canvas>()->WorldCamera = View;
    Canvas::UpdateAll();
}

Handle<SceneObject> TestCanvas::AddRect(const Rect& rArea, const Handle<SceneObject>& rParent) const {
    Handle<SceneObject> object = SceneObject::Create("Rect", rParent ? rParent : Root);
    const Handle<RectTransform> rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(Vec2(0), Vec2(0));
    rect->SetSizeDelta(rArea.Size);
    rect->SetAnchoredPosition(rArea.Center());
    return object;
}

Handle<SceneObject> TestCanvas::AddBox(const Rect& rArea, const Handle<SceneObject>& rParent, Color rColor) const {
    Handle<SceneObject> object = AddRect(rArea, rParent);
    const Handle<Image> image = object->AddComponent<Image>();
    image->SetImageType(ImageType::Solid);
    image->SetColor(rColor);
    return object;
}

Rect PixelsOf(const Handle<SceneObject>& rObject) {
    Canvas::UpdateAll();
    const Rect area = rObject->GetComponent<RectTransform>()->ScreenRect();
    return {glm::round(area.Min), glm::round(area.Size)};
}

} // namespace Orvane::Testing
