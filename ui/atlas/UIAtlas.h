#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <vector>

namespace Orvane::UI {

enum class UIAtlasMode : std::int32_t {
    Atlas = 0,  ///< sprites that share one bundle
    Icons = 1,  ///< textures that share one bundle
    FullBG = 2, ///< textures with a bundle each
};

/// Says where the pictures of some names lie. The packer writes one for each folder of art.
class UIAtlas : public Asset {
public:
    static void Describe(TypeBuilder<UIAtlas>& rType);

    UIAtlasMode Mode = UIAtlasMode::Atlas;
    /// The bundle; for FullBG the folder of the bundles.
    std::string ABName;
    std::vector<std::string> Sprites;
};

} // namespace Orvane::UI
