#include "ui/UIScreenAdaptor.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::UI {

void UIScreenAdaptor::UpdateCamera() {
    constexpr float TallestRatio = 0.61f;
    constexpr float WidestRatio = 0.56f;
    screenHeight = Screen::Size().y;
    screenWidth = Screen::Size().x;

    const float ratio = screenHeight / screenWidth;
    Vec2 size(1);
    if (ratio > TallestRatio)
        size.y = screenWidth * TallestRatio / screenHeight;
    else if (ratio < WidestRatio)
        size.x = screenHeight / WidestRatio / screenWidth;
    Owner()->GetComponent<Camera>()->Viewport = {(Vec2(1) - size) * 0.5f, size};
}

} // namespace Orvane::UI
