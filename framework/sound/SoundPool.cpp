/*
 * Lends out audio sources that sit together on one root object, where the pool adds another when
 * it needs to make one.
 */
#include "framework/sound/SoundPool.h"

#include "core/util/UtilToolScene.h"

namespace Orvane::Framework {

using namespace Core;

// The root is declared before the pool and so exists when the factory copies its handle.
SoundPool::SoundPool(std::string rRootName, int nInitCount)
    : mRootGo(UtilTool::CreateGameObject(std::move(rRootName))),
      mObjectPool([root = mRootGo] { return root->AddComponent<AudioSource>(); }, nullptr,
                  UtilTool::SafeDestroy<AudioSource>) {
    for (int made = 0; made < nInitCount; ++made)
        Free(mRootGo->AddComponent<AudioSource>());
}

void SoundPool::Free(const Handle<AudioSource>& rSource) {
    // A source that was destroyed while on loan is not put back.
    if (rSource)
        mObjectPool.Free(rSource);
}

void SoundPool::Destroy() {
    // The sources go before the object that carries them.
    mObjectPool.Destroy();
    UtilTool::SafeDestroy(mRootGo);
}

} // namespace Orvane::Framework
