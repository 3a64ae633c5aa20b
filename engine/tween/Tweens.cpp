/*
 * Builds the tweens that move, scale and turn a scene object. Each of those functions pairs a
 * getter with a setter and hands both to Vector, which wraps them with To and ties the tween to
 * the object. Rotations pass through Angles first, which shifts the start by whole turns. To ends
 * in Start, which makes the tween and sets it playing before the caller gets it back.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneObject.h"

namespace Orvane::Tweens {
namespace {

using Getter = std::function<Vec3(const SceneObject&)>;
using Setter = std::function<void(SceneObject&, Vec3)>;

Ptr<Tween> Vector(const Handle<SceneObject>& rObject, const Getter& rGet, const Setter& rSet, Vec3 rEnd,
                  float fDuration) {
    Ptr<Tween> tween =
        To([=] { return rGet(*rObject); }, [=](Vec3 rValue) { rSet(*rObject, rValue); }, rEnd, fDuration);
    // Both lambdas dereference the handle, so the tween must not outlive the object.
    tween->SetTarget(rObject);
    return tween;
}

/// The getter gives the start as the equal angles that lie nearest to the end.
Ptr<Tween> Angles(const Handle<SceneObject>& rObject, const Getter& rGet, const Setter& rSet, Vec3 rEnd,
                  float fDuration) {
    // Runs when the tween first moves, so the whole turns are counted from the rotation the object
    // has then.
    const auto nearestStart = [=](const SceneObject& rTarget) {
        constexpr float FullTurn = 360;
        const Vec3 start = rGet(rTarget);
        // Works on each axis by itself. From 350 to an end of 10, -340 / 360 rounds to -1, so the
        // start becomes -10 and the object turns 20 degrees, not 340.
        return start + glm::roundEven((rEnd - start) / FullTurn) * FullTurn;
    };
    return Vector(rObject, nearestStart, rSet, rEnd, fDuration);
}

} // namespace

Ptr<Tween> Start(Tween::Starter rStarter, float fDuration) {
    Ptr<Tween> tween = std::make_shared<Tween>(std::move(rStarter), fDuration);
    // Comes after make_shared, since shared_from_this works only once a shared pointer owns the
    // tween.
    tween->PlayForwards();
    return tween;
}

Ptr<Tween> Move(const Handle<SceneObject>& rObject, Vec3 rEnd, float fDuration) {
    return Vector(rObject, &SceneObject::Position, &SceneObject::SetPosition, rEnd, fDuration);
}

Ptr<Tween> LocalMove(const Handle<SceneObject>& rObject, Vec3 rEnd, float fDuration) {
    return Vector(rObject, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, rEnd, fDuration);
}

Ptr<Tween> Scale(const Handle<SceneObject>& rObject, Vec3 rEnd, float fDuration) {
    return Vector(rObject, &SceneObject::LocalScale, &SceneObject::SetLocalScale, rEnd, fDuration);
}

Ptr<Tween> Rotate(const Handle<SceneObject>& rObject, Vec3 rEndDegrees, float fDuration) {
    const auto get = [](const SceneObject& rTarget) { return glm::degrees(glm::eulerAngles(rTarget.Rotation())); };
    const auto set = [](SceneObject& rTarget, Vec3 rDegrees) { rTarget.SetRotation(FromEulerDegrees(rDegrees)); };
    return Angles(rObject, get, set, rEndDegrees, fDuration);
}

Ptr<Tween> LocalRotate(const Handle<SceneObject>& rObject, Vec3 rEndDegrees, float fDuration) {
    return Angles(rObject, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, rEndDegrees, fDuration);
}

} // namespace Orvane::Tweens
