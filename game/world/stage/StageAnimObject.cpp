/*
 * Plays an effect by taking a clone of one template from a pool, starting its animator state and
 * pooling the clone again afterwards. Initialize has to finish before the first spawn, because it
 * creates the pool that Begin draws from. The spawning coroutines share Begin and End and differ
 * in what they await in between.
 */
#include "game/world/stage/StageAnimObject.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "game/world/stage/StageAssets.h"

namespace Game {

StageAnimObject::StageAnimObject(std::string rBundleName, std::string rAssetName, std::string rAnimName,
                                 Handle<SceneObject> rParent)
    : AssetName(std::move(rAssetName)), AssetBundleName(std::move(rBundleName)), AnimName(std::move(rAnimName)),
      Parent(std::move(rParent)) {}

Task<> StageAnimObject::Initialize() {
    // Handed on so that a template standing in for a missing asset still has the state that Begin
    // plays.
    const std::vector states{AnimName};
    mTemplate = co_await StageAssets::LoadTemplate(AssetBundleName, AssetName, states);
    Pool.emplace(AssetName + "Pool", mTemplate->Root());
}

void StageAnimObject::AsyncSpawnAnim(Vec3 rPosition, Callback rCompleted) {
    AsyncSpawnAnim(rPosition, nullptr, std::move(rCompleted), nullptr);
}

Task<> StageAnimObject::AsyncSpawnAnim(Vec3 rPosition, CloneCallback rSetupObject, Callback rCompleted,
                                       CloneCallback rAnimCompleted) {
    const Handle<SceneObject> clone = Begin(rPosition, rSetupObject);
    co_await clone->GetComponent<Animator>()->StateEnded();
    if (rAnimCompleted)
        rAnimCompleted(*clone);
    End(clone, rCompleted);
}

Task<> StageAnimObject::AsyncSpawnAnimTime(Vec3 rPosition, CloneCallback rSetupObject, float fTimeLength,
                                           CloneCallback rTimeCallback, Callback rCompleted) {
    const Handle<SceneObject> clone = Begin(rPosition, rSetupObject);
    co_await Wait::Seconds(fTimeLength);
    if (rTimeCallback)
        rTimeCallback(*clone);
    // With a state of 1 second and an fTimeLength of 3, the clone still stays out of the pool for
    // 3 seconds.
    co_await clone->GetComponent<Animator>()->StateEnded();
    End(clone, rCompleted);
}

Handle<SceneObject> StageAnimObject::Begin(Vec3 rPosition, const CloneCallback& rSetupObject) {
    Handle<SceneObject> clone = Deref(Pool).Alloc();
    clone->SetParent(Parent);
    clone->SetLocalPosition(rPosition);
    clone->SetActive(true);
    if (rSetupObject)
        rSetupObject(*clone);
    clone->GetComponent<Animator>()->Play(AnimName);
    return clone;
}

void StageAnimObject::End(const Handle<SceneObject>& rClone, const Callback& rCompleted) {
    // The clone goes back first, so an rCompleted that spawns again finds it in the pool.
    Pool->Free(rClone);
    if (rCompleted)
        rCompleted();
}

} // namespace Game
