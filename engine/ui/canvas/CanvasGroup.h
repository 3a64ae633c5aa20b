#pragma once

#include "engine/ui/UiComponent.h"

namespace Orvane {

/// Fades, locks or makes untouchable its object and everything below it.
class CanvasGroup : public UiComponent {
public:
    static void Describe(TypeBuilder<CanvasGroup>& rType);

    void AdjustDrawing(DrawState& rState) override { rState.Tint.A *= Clamp01(Alpha); }
    bool LetsTouchIn(Vec2) const override { return TakesTouches; }

    float Alpha = 1;
    /// False: the controls below still catch touches, but do not react.
    bool Interactable = true;
    /// False: touches go through to whatever lies behind.
    bool TakesTouches = true;
};

} // namespace Orvane
