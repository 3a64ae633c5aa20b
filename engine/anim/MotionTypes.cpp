/*
 * Registers the easing and loop enums, the animation data types and the Animator and BoxCollider
 * components with a type module, in one chain of calls.
 */
#include "engine/anim/MotionTypes.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeModule.h"
#include "engine/tween/Tween.h"

namespace Orvane {

void RegisterMotionTypes(TypeModule& rModule) {
    // The names are paired with the enum values by hand, so a new Ease or LoopType value needs its
    // own pair here.
    rModule
        .AddEnum<Ease>("Ease", {{"Linear", Ease::Linear},
                                {"Step", Ease::Step},
                                {"In", Ease::In},
                                {"Out", Ease::Out},
                                {"InOut", Ease::InOut},
                                {"InBack", Ease::InBack},
                                {"OutBack", Ease::OutBack},
                                {"OutBounce", Ease::OutBounce}})
        .AddEnum<LoopType>(
            "LoopType",
            {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}})
        .Add<AnimationCurve>("AnimationCurve")
        .Add<AnimationTrack>("AnimationTrack")
        .Add<AnimationClip>("AnimationClip")
        .Add<Animator, Component>("Animator")
        .Add<BoxCollider, Component>("BoxCollider");
}

} // namespace Orvane
