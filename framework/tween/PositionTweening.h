/*
 * Declares a movement between two positions, which are read in the space that IsLocal selects.
 */
#pragma once

#include "framework/tween/TweeningAnimation.h"

namespace Orvane::Framework {

/// Moves its object.
class PositionTweening : public TweeningAnimation {
public:
    static void Describe(TypeBuilder<PositionTweening>& rType);

    Vec3 Start{0};
    Vec3 End{0};
    // Read when the tween is created; a later change does not affect that tween.
    bool IsLocal = false;

protected:
    Ptr<Tween> OnCreateTweener() override;
};

} // namespace Orvane::Framework
