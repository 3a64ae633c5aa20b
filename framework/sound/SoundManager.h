#pragma once

#include "core/TSceneSingleton.h"
#include "framework/sound/SoundPool.h"

namespace Orvane::Framework {

/// Plays the clips of SoundAssetLoader by name. A name without a clip is logged, and nothing plays.
class SoundManager : public Core::TSceneSingleton<SoundManager> {
public:
    static void Describe(TypeBuilder<SoundManager>& rType);

    /// Makes the pool that PlayMulti needs.
    void Initialize();

    /// Loops the clip as the music. While the music is muted the clip waits, and unmuting plays it.
    void PlayBGM(const std::string& rClipName);
    /// An effect that cuts off the one before.
    void PlaySingle(const std::string& rClipName);
    /// Replaces the single effect only if one is playing and the flag allows it.
    void PlaySingle(const std::string& rClipName, bool bOverride);
    /// An effect that may overlap others.
    void PlayMulti(const std::string& rClipName);

    bool IsEFXMuted() const { return mIsEFXMuted; }
    /// Effects that are playing go on.
    void SetIsEFXMuted(bool bIsMuted) { mIsEFXMuted = bIsMuted; }
    bool IsBGMMuted() const { return mIsBGMMuted; }
    /// Stops the music, or plays it from its start.
    void SetIsBGMMuted(bool bIsMuted);

    Handle<AudioSource> SingleSource;
    Handle<AudioSource> BGMSource;
    Ptr<SoundPool> AudoiSourcePool;

private:
    /// Null while effects are muted.
    Ptr<AudioClip> FindEffect(const std::string& rClipName) const;

    bool mIsEFXMuted = false;
    bool mIsBGMMuted = false;
};

} // namespace Orvane::Framework
