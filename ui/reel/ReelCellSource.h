#pragma once

#include "core/pool/GameObjectPool.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::UI {

/// Where a recycling list gets its cells: clones of one template, kept for reuse.
struct ReelCellSource {
    static void Describe(TypeBuilder<ReelCellSource>& rType);

    Handle<SceneObject> GetObject();
    /// Does nothing before the first GetObject.
    void Free(const Handle<SceneObject>& rGo) const;
    bool inited() const { return objectPool != nullptr; }

    /// Free cells wait under it; the pool deactivates it.
    Handle<SceneObject> rootPoolObj;
    Handle<SceneObject> prefabObj;
    /// Not read: the pool starts empty and grows on demand.
    int poolSize = 5;
    Ptr<Core::GameObjectPool> objectPool;
};

} // namespace Orvane::UI
