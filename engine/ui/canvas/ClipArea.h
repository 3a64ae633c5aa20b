#pragma once

#include "engine/ui/UiComponent.h"

namespace Orvane {

/// Keeps the pictures and touches of its object, and of everything below it, inside its rectangle.
class ClipArea : public UiComponent {
public:
    void AdjustDrawing(DrawState& rState) override {
        const Rect area = GetRect().WorldRect().Transformed(rState.Distortion);
        rState.Clip = rState.Clip ? rState.Clip->Intersection(area) : area;
    }

    bool LetsTouchIn(Vec2 rWorldPoint) const override { return GetRect().WorldRect().Contains(rWorldPoint); }
};

} // namespace Orvane
