/*
 * Builds a tween of the object's local scale from Start to End.
 */
#include "framework/tween/ScaleTweening.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Orvane::Framework {

void ScaleTweening::Describe(TypeBuilder<ScaleTweening>& rType) {
    rType.Field("Start", &ScaleTweening::Start).Field("End", &ScaleTweening::End);
}

Ptr<Tween> ScaleTweening::OnCreateTweener() {
    // Set beforehand because the tween is given only the end value and the duration.
    Owner()->SetLocalScale(Start);
    return Tweens::Scale(Owner(), End, Duration);
}

} // namespace Orvane::Framework
