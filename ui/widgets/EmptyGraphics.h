#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Orvane::UI {

/// Draws nothing, and catches the touches on its rectangle.
class EmptyGraphics : public Graphic {
    void FillMesh(Mesh&) override {}
};

} // namespace Orvane::UI
