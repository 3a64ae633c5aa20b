#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

namespace Game::Core {

/// Holds a curve on a template, so that a data object can be handed it.
struct AnimCurve : Component {
    static void Describe(TypeBuilder<AnimCurve>& rType) { rType.Field("Curve", &AnimCurve::Curve); }

    AnimationCurve Curve;
};

} // namespace Game::Core
