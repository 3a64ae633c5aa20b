#pragma once

#include "engine/ui/UiComponent.h"

namespace Orvane::UI {

/// Shifts its rectangle sideways by as much as it would stick out of its canvas, for a label on something that moves.
class KeepOnScreen : public UiComponent {
    void OnLateFrame() override;

    /// How far the rectangle now is from where it belongs.
    float mShift = 0;
};

} // namespace Orvane::UI
