/*
 * Hands out and takes back list cells through a pool that is created on first use. The root and
 * the template must therefore be assigned before the first GetObject.
 */
#include "ui/reel/ReelCellSource.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void ReelCellSource::Describe(TypeBuilder<ReelCellSource>& rType) {
    rType.Field("rootPoolObj", &ReelCellSource::rootPoolObj)
        .Field("prefabObj", &ReelCellSource::prefabObj)
        .Field("poolSize", &ReelCellSource::poolSize);
}

Handle<SceneObject> ReelCellSource::GetObject() {
    if (!inited())
        objectPool = std::make_shared<Core::GameObjectPool>(rootPoolObj, prefabObj, 0);
    return objectPool->Alloc();
}

void ReelCellSource::Free(const Handle<SceneObject>& rGo) const {
    // Without a pool no cell can have come from here, so there is nothing to return.
    if (inited())
        objectPool->Free(rGo);
}

} // namespace Orvane::UI
