#pragma once

#include "framework/tween/TweeningAnimation.h"

namespace Orvane::Framework {

/// Turns its object between two sets of Euler angles in degrees, the shortest way round.
class RotateTweening : public TweeningAnimation {
public:
    static void Describe(TypeBuilder<RotateTweening>& rType);

    Vec3 Start{0};
    Vec3 End{0};
    bool IsLocal = false;

protected:
    Ptr<Tween> OnCreateTweener() override;
};

} // namespace Orvane::Framework
