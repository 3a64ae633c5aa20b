#pragma once

#include "engine/base/Maths.h"
#include "engine/input/Screen.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Scales the canvas on its object so that the whole reference resolution fits; a screen of another shape makes the
/// canvas wider or taller than that, never smaller.
class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& rType);

    float ScaleFactorFor(Vec2 rPixels) const;

    Vec2 ReferenceResolution = Screen::ReferenceSize;
};

} // namespace Orvane
