/*
 * Supplies TObjectPool with the hooks that clone the template, park a freed object and destroy
 * one. Clones made in advance enter through Free as well, so they are parked like returned ones.
 */
#include "core/pool/GameObjectPool.h"

#include "core/util/UtilToolScene.h"

namespace Orvane::Core {
namespace {

constexpr Vec3 OutOfSight{0, 1000, 0};

} // namespace

GameObjectPool::GameObjectPool(std::string rPoolName, Handle<SceneObject> rPrefabGo, int nInitCount)
    : GameObjectPool(UtilTool::CreateGameObject(std::move(rPoolName)), std::move(rPrefabGo), nInitCount) {
    mRootGo->SetPosition(OutOfSight);
}

// The hooks hold `this` and read the template and the holder only when called, so the pool can be
// constructed before those two members.
GameObjectPool::GameObjectPool(Handle<SceneObject> rRootGo, Handle<SceneObject> rPrefabGo, int nInitCount)
    : mObjectPool([this] { return mPrefabGo->Clone(); }, std::bind_front(&GameObjectPool::Park, this),
                  UtilTool::SafeDestroy<SceneObject>),
      mPrefabGo(std::move(rPrefabGo)), mRootGo(std::move(rRootGo)) {
    mRootGo->SetActive(false);
    for (int made = 0; made < nInitCount; ++made)
        Free(mPrefabGo->Clone());
}

void GameObjectPool::Free(const Handle<SceneObject>& rGo) {
    // An empty handle stops here, because Park dereferences what it is given.
    if (rGo)
        mObjectPool.Free(rGo);
}

void GameObjectPool::Destroy() {
    mPrefabGo = nullptr;
    // The free clones are destroyed, last freed first, before the holder they hang under.
    mObjectPool.Destroy();
    UtilTool::SafeDestroy(mRootGo);
}

void GameObjectPool::Park(const Handle<SceneObject>& rGo) const {
    // With the holder gone, an empty parent would put the object on show at the top of the scene.
    rGo->SetParent(&*mRootGo);
    UtilTool::ResetTransform(*rGo);
}

} // namespace Orvane::Core
