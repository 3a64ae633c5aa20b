#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ListedComponent.h"

namespace Orvane {

/// An upright view without perspective, centred on its object.
class Camera : public ListedComponent<Camera> {
public:
    static void Describe(TypeBuilder<Camera>& rType);

    /// Half the height that it shows, in world units.
    float OrthographicSize = 5;
    /// A camera draws over those of lower depth.
    float Depth = 0;
    /// The names of the layers that it draws; none means all.
    std::vector<std::string> Layers;
    /// Its part of the screen, in fractions of the screen's size.
    Rect Viewport{Vec2(0), Vec2(1)};
    bool ClearsBackground = true;
    Color BackgroundColor = Color::Black;
    /// Of renderers with one sorting order, the one further along this is drawn first. With (0, 1, 0), what stands
    /// lower on the screen is in front.
    Vec3 SortAxis{0, 0, 1};

    Layer::Mask CullingMask() const;
    /// The viewport in whole screen pixels.
    Rect PixelRect() const;
    float PixelsPerUnit() const;
    /// The part of the world that it shows.
    Rect WorldRect() const;

    /// The point of the plane z = 0 under a screen point.
    Vec3 ScreenToWorld(Vec2 rPoint) const;
    Vec2 WorldToScreen(Vec3 rPoint) const;
    Rect WorldToScreen(const Rect& rArea) const;
};

} // namespace Orvane
