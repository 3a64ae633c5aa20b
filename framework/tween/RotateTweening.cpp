/*
 * Builds a turn from Start to End, about the parent's axes or the world's as IsLocal says, after
 * putting the object at Start.
 */
#include "framework/tween/RotateTweening.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Orvane::Framework {

void RotateTweening::Describe(TypeBuilder<RotateTweening>& rType) {
    rType.Field("Start", &RotateTweening::Start)
        .Field("End", &RotateTweening::End)
        .Field("IsLocal", &RotateTweening::IsLocal);
}

Ptr<Tween> RotateTweening::OnCreateTweener() {
    if (IsLocal) {
        Owner()->SetLocalEulerAngles(Start);
        return Tweens::LocalRotate(Owner(), End, Duration);
    }
    // The world setter takes a rotation, so the degrees are converted here; the tween itself is
    // given End in degrees.
    Owner()->SetRotation(FromEulerDegrees(Start));
    return Tweens::Rotate(Owner(), End, Duration);
}

} // namespace Orvane::Framework
