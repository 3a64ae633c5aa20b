/*
 * Converts between world units and screen pixels for an upright view. Everything derives from
 * PixelRect, which is worked out anew from the viewport and the screen size on each call, so a
 * resized screen or a moved owner needs no update.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

void Camera::Describe(TypeBuilder<Camera>& rType) {
    rType.Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("Depth", &Camera::Depth)
        .Field("Layers", &Camera::Layers)
        .Field("Viewport", &Camera::Viewport)
        .Field("ClearsBackground", &Camera::ClearsBackground)
        .Field("BackgroundColor", &Camera::BackgroundColor)
        .Field("SortAxis", &Camera::SortAxis);
}

Layer::Mask Camera::CullingMask() const {
    // With no names the mask starts full; otherwise it starts empty and gathers one layer after
    // another.
    Layer::Mask mask = Layers.empty() ? Layer::Everything : 0;
    for (const std::string& name : Layers)
        mask |= Layer::MaskOf(Layer::FromName(name));
    return mask;
}

Rect Camera::PixelRect() const {
    // Both edges are rounded, not the size, so neighbouring viewports meet without a gap: on a
    // screen 101 wide, halves become 0 to 51 and 51 to 101. The minimum of one pixel keeps
    // PixelsPerUnit above zero.
    const Vec2 low = glm::round(Viewport.Min * Screen::Size());
    return {low, glm::max(glm::round(Viewport.Max() * Screen::Size()) - low, 1.0f)};
}

float Camera::PixelsPerUnit() const {
    // A rectangle 600 pixels high with an OrthographicSize of 5 gives 60 pixels per unit.
    return PixelRect().Size.y / (2 * OrthographicSize);
}

Rect Camera::WorldRect() const {
    const Vec2 size = PixelRect().Size / PixelsPerUnit();
    return {Vec2(Owner()->Position()) - size / 2.0f, size};
}

Vec3 Camera::ScreenToWorld(Vec2 rPoint) const {
    return {WorldRect().Min + (rPoint - PixelRect().Min) / PixelsPerUnit(), 0};
}

Vec2 Camera::WorldToScreen(Vec3 rPoint) const {
    return PixelRect().Min + (Vec2(rPoint) - WorldRect().Min) * PixelsPerUnit();
}

Rect Camera::WorldToScreen(const Rect& rArea) const {
    return {WorldToScreen(Vec3(rArea.Min, 0)), rArea.Size * PixelsPerUnit()};
}

} // namespace Orvane
