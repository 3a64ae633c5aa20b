#pragma once

#include "engine/assets/DataNode.h"
#include "engine/base/Maths.h"

namespace Orvane::Pack {

/// An SVG document with what its root element says about the sprite to be made of it.
struct SvgPicture {
    static constexpr float DefaultDensity = 1.5f;

    std::string Name;
    SourceLocation Where;
    std::string Document;
    /// Pixels for each reference unit.
    float Density = DefaultDensity;
    glm::ivec2 Pixels{0};
    Vec2 Pivot{0.5f};
    /// In pixels: left, bottom, right, top.
    Vec4 Border{0};
    /// Drawn into every atlas of cats as well, so that what stands with a cat comes from the cat's own texture.
    bool WithCats = false;

    static SvgPicture Read(std::string rName, std::string rDocument, const std::string& rFile);
};

} // namespace Orvane::Pack
