#pragma once

#include "core/TSingleton.h"
#include "core/async/AsyncRequest.h"
#include "core/collections/Dict.h"
#include "engine/audio/AudioClip.h"

namespace Orvane::Framework {

/// A request for a single clip.
struct SoundLoaderRequest : Core::AsyncRequest<SoundLoaderRequest> {
    SoundLoaderRequest(std::string rABPath, std::string rAssetName)
        : ABPath(std::move(rABPath)), AssetName(std::move(rAssetName)) {}

    std::string ABPath;
    std::string AssetName;
    Ptr<Orvane::AudioClip> AudioClip;
};

/// The clips of the sound bundle, by name.
class SoundAssetLoader : public Core::TSingleton<SoundAssetLoader> {
public:
    /// Replaces the clips with those of that bundle, which stays loaded.
    Task<> Load(std::string rBundlePath);
    /// Null when there is no clip of that name.
    Ptr<AudioClip> GetAudioClip(const std::string& rName) const { return mClips[rName]; }

private:
    friend TSingleton;
    SoundAssetLoader() = default;

    Core::Dict<std::string, Ptr<AudioClip>> mClips;
};

} // namespace Orvane::Framework
