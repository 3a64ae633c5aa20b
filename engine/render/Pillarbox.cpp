/*
 * Centres a camera's viewport in the window and limits its width by an aspect ratio.
 */
#include "engine/render/Pillarbox.h"

#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

void Pillarbox::Describe(TypeBuilder<Pillarbox>& rType) {
    rType.Field("WidestAspect", &Pillarbox::WidestAspect);
}

void Pillarbox::Fit() const {
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    // For an aspect of 1, a 2000 by 1000 window gives width 0.5 and left edge 0.25.
    const float width = std::min(WidestAspect * screen.y / screen.x, 1.0f);
    Rect& viewport = Owner()->GetComponent<Camera>()->Viewport;
    viewport.Min.x = (1 - width) / 2;
    viewport.Size.x = width;
}

} // namespace Orvane
