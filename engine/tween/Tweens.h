#pragma once

#include "engine/tween/Tween.h"

namespace Orvane {

class SceneObject;

/// Each of these starts a tween.
namespace Tweens {

Ptr<Tween> Start(Tween::Starter rStarter, float fDuration);

/// A number, vector or colour, from what the getter gives when the tween first moves.
template <class T, class TGetter, class TSetter>
Ptr<Tween> To(TGetter rGetter, TSetter rSetter, T rEnd, float fDuration) {
    const auto starter = [=]() -> Tween::Mover {
        return [=, start = T(rGetter())](float fProgress) { rSetter(LerpUnclamped(start, rEnd, fProgress)); };
    };
    return Start(starter, fDuration);
}

// These are killed with their object.

Ptr<Tween> Move(const Handle<SceneObject>& rObject, Vec3 rEnd, float fDuration);
Ptr<Tween> LocalMove(const Handle<SceneObject>& rObject, Vec3 rEnd, float fDuration);
Ptr<Tween> Scale(const Handle<SceneObject>& rObject, Vec3 rEnd, float fDuration);
/// To those degrees about x, y and z, each the shortest way round.
Ptr<Tween> Rotate(const Handle<SceneObject>& rObject, Vec3 rEndDegrees, float fDuration);
Ptr<Tween> LocalRotate(const Handle<SceneObject>& rObject, Vec3 rEndDegrees, float fDuration);

} // namespace Tweens
} // namespace Orvane
