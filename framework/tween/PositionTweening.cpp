/*
 * Builds a move from Start to End, in local or world space. Both the starting position and the
 * tween must use the same space, so each branch sets the two together.
 */
#include "framework/tween/PositionTweening.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Orvane::Framework {

void PositionTweening::Describe(TypeBuilder<PositionTweening>& rType) {
    rType.Field("Start", &PositionTweening::Start)
        .Field("End", &PositionTweening::End)
        .Field("IsLocal", &PositionTweening::IsLocal);
}

Ptr<Tween> PositionTweening::OnCreateTweener() {
    if (IsLocal) {
        // The object jumps to Start as soon as the tween is created.
        Owner()->SetLocalPosition(Start);
        return Tweens::LocalMove(Owner(), End, Duration);
    }
    Owner()->SetPosition(Start);
    return Tweens::Move(Owner(), End, Duration);
}

} // namespace Orvane::Framework
