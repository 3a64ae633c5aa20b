#pragma once

#include "framework/tween/TweeningAnimation.h"

namespace Orvane::Framework {

/// Changes its object's local scale.
class ScaleTweening : public TweeningAnimation {
public:
    static void Describe(TypeBuilder<ScaleTweening>& rType);

    Vec3 Start{1};
    Vec3 End{1};

protected:
    Ptr<Tween> OnCreateTweener() override;
};

} // namespace Orvane::Framework
