#pragma once

#include "core/pool/TObjectPool.h"
#include "engine/audio/AudioSource.h"

namespace Orvane::Framework {

/// Audio sources for effects that overlap, all on one object of their own.
class SoundPool {
public:
    SoundPool(std::string rRootName, int nInitCount);

    const Handle<SceneObject>& RootGo() const { return mRootGo; }

    Handle<AudioSource> Alloc() { return mObjectPool.Alloc(); }
    void Free(const Handle<AudioSource>& rSource);
    /// Destroys the sources and their object.
    void Destroy();

private:
    Handle<SceneObject> mRootGo;
    Core::TObjectPool<Handle<AudioSource>> mObjectPool;
};

} // namespace Orvane::Framework
