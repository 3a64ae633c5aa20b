#pragma once

#include "core/TSingleton.h"
#include "core/async/AsyncRequest.h"
#include "engine/render/Sprite.h"
#include "ui/atlas/UIAtlas.h"

namespace Orvane::UI {

/// Loads pictures by name alone: the atlas descriptors say in which bundle each lies.
class UIAtlasManager : public Core::TSingleton<UIAtlasManager> {
public:
    struct SpriteRequest : Core::AsyncRequest<SpriteRequest> {
        SpriteRequest(std::string rPath, std::string rAssetName)
            : Path(std::move(rPath)), AssetName(std::move(rAssetName)) {}

        /// The first is set in the mode Atlas, the second in the others; neither when nothing was found.
        Ptr<Orvane::Sprite> Sprite;
        Ptr<Orvane::Texture> Texture;
        std::string Path;
        std::string AssetName;
    };

    using Loading = Task<Ptr<SpriteRequest>>;

    /// Replaces the descriptors by those of that bundle.
    Task<> Load_Async(std::string rAtlasConfigABName);

    /// No task at all (test it before awaiting it) when no descriptor lists the name.
    Loading LoadSprite(const std::string& rSpriteName) const;
    /// Gives back the bundle reference of one LoadSprite. A picture stays valid for whoever still holds it.
    void UnloadSprite(const std::string& rSpriteName) const;
    /// The first descriptor that lists the name, or null.
    Ptr<UIAtlas> SearchAtlas(const std::string& rSpriteName) const;

    std::vector<Ptr<UIAtlas>> Atlases;

private:
    friend TSingleton;
    UIAtlasManager() = default;
};

} // namespace Orvane::UI
