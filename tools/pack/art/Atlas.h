#pragma once

#include "tools/pack/Sources.h"
#include "tools/pack/art/SvgPicture.h"

namespace Orvane::Pack {

/// The pictures of one folder of art/, or one group of composed cats.
struct Atlas {
    std::string Name;
    /// Screen-sized pictures, of which only one is wanted at a time: each is a texture in a bundle of its own.
    bool IsBackdrops = false;
    std::vector<SvgPicture> Pictures;

    /// Every atlas of the content, by name. Two pictures of one name are an error, whatever their atlases. A picture
    /// marked to go with the cats is copied into each atlas of cats as well, named after it: "cats_01_shadow".
    static std::vector<Atlas> ReadAll(const Sources& rContent);
};

} // namespace Orvane::Pack
