/*
 * Turns clip names into playback by three routes: looping music on BGMSource, one effect at a time
 * on SingleSource, and overlapping effects on sources borrowed from the pool. Names are resolved
 * by FindClip, for effects by way of FindEffect, and a null clip ends the call. SingleSource and
 * BGMSource must be assigned before anything plays on them.
 */
#include "framework/sound/SoundManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "framework/sound/SoundAssetLoader.h"

namespace Orvane::Framework {
namespace {

/// Seconds for which a pooled source is kept after its clip has ended.
constexpr float ReleaseMargin = 0.1f;

Ptr<AudioClip> FindClip(const std::string& rClipName) {
    Ptr<AudioClip> clip = SoundAssetLoader::Instance().GetAudioClip(rClipName);
    if (!clip)
        Log::Error("Cannot find audio name: {0}", rClipName);
    return clip;
}

void PlayOn(AudioSource& rSource, Ptr<AudioClip> rClip) {
    rSource.Stop();
    rSource.SetClip(std::move(rClip));
    rSource.Play();
}

// Takes the pool and the clip by value, so that the coroutine keeps both alive across the wait. A
// clip of 1.5 seconds gives its source back after about 1.6.
Routine PlayPooled(Ptr<SoundPool> rPool, Ptr<AudioClip> rClip) {
    const Handle<AudioSource> source = Deref(rPool).Alloc();
    PlayOn(*source, rClip);
    co_await Wait::Seconds(rClip->Length() + ReleaseMargin);
    if (!source) // This routine outlives the scene; the source does not.
        co_return;
    // Cleared before the source goes back, so that an idle source does not hold on to the clip.
    source->SetClip(nullptr);
    source->Stop();
    rPool->Free(source);
}

} // namespace

void SoundManager::Describe(TypeBuilder<SoundManager>& rType) {
    rType.Field("SingleSource", &SoundManager::SingleSource).Field("BGMSource", &SoundManager::BGMSource);
}

void SoundManager::Initialize() {
    // Starts with no sources; they are made as effects ask for them.
    AudoiSourcePool = std::make_shared<SoundPool>("__sound_pool_root", 0);
}

void SoundManager::PlayBGM(const std::string& rClipName) {
    const Ptr<AudioClip> clip = FindClip(rClipName);
    if (!clip)
        return;
    BGMSource->SetLoop(true);
    if (mIsBGMMuted)
        BGMSource->SetClip(clip);
    else
        PlayOn(*BGMSource, clip);
}

void SoundManager::PlaySingle(const std::string& rClipName) {
    if (const Ptr<AudioClip> clip = FindEffect(rClipName))
        PlayOn(*SingleSource, clip);
}

void SoundManager::PlaySingle(const std::string& rClipName, bool bOverride) {
    const Ptr<AudioClip> clip = FindEffect(rClipName);
    if (!clip || !bOverride || !SingleSource->IsPlaying())
        return;
    Log::Error("{0}", rClipName);
    PlayOn(*SingleSource, clip);
}

void SoundManager::PlayMulti(const std::string& rClipName) {
    if (const Ptr<AudioClip> clip = FindEffect(rClipName))
        Core::CoroutineManager::Instance().Start(PlayPooled(AudoiSourcePool, clip));
}

void SoundManager::SetIsBGMMuted(bool bIsMuted) {
    // PlayBGM reads this flag as well: while it is set, a new clip is only put on the source,
    // ready for the Play below.
    mIsBGMMuted = bIsMuted;
    if (bIsMuted)
        BGMSource->Stop();
    else
        BGMSource->Play();
}

// The mute test comes before the lookup, so an unknown name is not logged while effects are muted.
// Callers take null as nothing to play.
Ptr<AudioClip> SoundManager::FindEffect(const std::string& rClipName) const {
    return mIsEFXMuted ? nullptr : FindClip(rClipName);
}

} // namespace Orvane::Framework
