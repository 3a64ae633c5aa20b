#pragma once

#include "core/TSingleton.h"
#include "core/async/AsyncRequest.h"
#include "core/collections/Dict.h"
#include "engine/scene/Template.h"

namespace Orvane::Framework {

struct EffectLoaderRequest : Core::AsyncRequest<EffectLoaderRequest> {
    std::string ABPath;
    /// Never set: effects are handed out by GetEffect.
    Handle<SceneObject> EffectGo;
};

/// Holds the templates of one bundle of effects, and hands out copies by name.
class EffectAssetLoader : public Core::TSingleton<EffectAssetLoader> {
public:
    /// Forgets the effects of any earlier bundle.
    Task<Ptr<EffectLoaderRequest>> Load(std::string rABPath);
    /// A new copy at the top of the scene; empty for an unknown name. An asset that is no template throws TypeError.
    Handle<SceneObject> GetEffect(const std::string& rEffectName) const;

private:
    friend TSingleton;
    EffectAssetLoader() = default;

    Routine Fill(Ptr<EffectLoaderRequest> rRequest);

    /// Null for an asset of another kind.
    Core::Dict<std::string, Ptr<Template>> mTemplates;
};

} // namespace Orvane::Framework
