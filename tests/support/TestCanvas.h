#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Orvane::Testing {

/// A camera, an event system and a scaled canvas. At the reference screen size one of its units is one pixel.
struct TestCanvas {
    TestCanvas();

    /// A rectangle at that area of its parent, counted from the parent's bottom left; under the canvas by default.
    Handle<SceneObject> AddRect(const Rect& rArea, const Handle<SceneObject>& rParent = {}) const;
    /// The same, filled with a colour and so taking touches.
    Handle<SceneObject> AddBox(const Rect& rArea, const Handle<SceneObject>& rParent = {},
                               Color rColor = Color::White) const;

    Handle<Camera> View;
    Handle<SceneObject> Root;
};

/// Where an interface object is on the screen once the layouts are up to date, rounded to whole pixels.
Rect PixelsOf(const Handle<SceneObject>& rObject);

} // namespace Orvane::Testing
