#pragma once

#include "engine/base/Ptr.h"
#include "engine/render/Texture.h"
#include "engine/text/Glyph.h"

#include <map>

namespace Orvane {

/// A square texture that glyphs are added to, on shelves of near heights, until it is full.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int nSide);

    const Ptr<Texture>& GetTexture() const { return mTexture; }
    const Glyph* Find(const GlyphKey& rKey) const;
    /// None when there is no room.
    const Glyph* Add(const GlyphKey& rKey, GlyphPicture rPicture);

private:
    struct Shelf {
        glm::ivec2 FreeCorner;
        int Height;
    };

    Shelf* ShelfFor(glm::ivec2 rSize);

    Ptr<Texture> mTexture;
    std::vector<Shelf> mShelves;
    std::map<GlyphKey, Glyph> mGlyphs;
};

} // namespace Orvane
