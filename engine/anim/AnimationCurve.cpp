/*
 * Describes a curve for reflection and evaluates it by easing between the two keys around a time.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/anim/KeySearch.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& rType) {
    rType.Field("Keys", &AnimationCurve::Keys).Field("Ease", &AnimationCurve::Easing);
}

float AnimationCurve::Evaluate(float fTime) const {
    if (Keys.empty())
        return Eased(Easing, fTime);
    const auto [from, to, progress] = FindKeys(Keys, fTime, Easing);
    // Unclamped, so an easing that overshoots can pass the keys' values.
    return LerpUnclamped(from.y, to.y, progress);
}

} // namespace Orvane
