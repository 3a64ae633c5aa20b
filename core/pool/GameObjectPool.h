#pragma once

#include "core/pool/TObjectPool.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::Core {

/// Clones of one template, kept for reuse. The free ones wait under an inactive holder, neither drawn nor updated.
class GameObjectPool {
public:
    /// Makes its own holder, of that name.
    GameObjectPool(std::string rPoolName, Handle<SceneObject> rPrefabGo, int nInitCount = 0);
    /// Uses that holder, and deactivates it.
    GameObjectPool(Handle<SceneObject> rRootGo, Handle<SceneObject> rPrefabGo, int nInitCount = 0);
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    const Handle<SceneObject>& RootGo() const { return mRootGo; }

    /// A free clone, still under the holder, or a new one at the top of the scene: the caller places it.
    Handle<SceneObject> Alloc() { return mObjectPool.Alloc(); }
    void Free(const Handle<SceneObject>& rGo);
    /// Destroys the holder and the free clones; those handed out stay in the scene.
    void Destroy();

private:
    void Park(const Handle<SceneObject>& rGo) const;

    TObjectPool<Handle<SceneObject>> mObjectPool;
    Handle<SceneObject> mPrefabGo;
    Handle<SceneObject> mRootGo;
};

} // namespace Orvane::Core
