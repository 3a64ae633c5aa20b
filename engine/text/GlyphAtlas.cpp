/*
 * Packs glyph pictures into one texture, side by side on shelves stacked from row 0 upwards. Add
 * expects a key that Find did not know; it takes room from ShelfFor, writes the pixels and records
 * the place. Nothing is ever removed, so a full atlas has to be replaced.
 */
#include "engine/text/GlyphAtlas.h"

namespace Orvane {
namespace {

constexpr int ShelfHeightStep = 8;

} // namespace

GlyphAtlas::GlyphAtlas(int nSide) : mTexture(std::make_shared<Texture>(nSide, nSide)) {
    mTexture->SetName("Glyphs");
}

const Glyph* GlyphAtlas::Find(const GlyphKey& rKey) const {
    const auto found = mGlyphs.find(rKey);
    return found == mGlyphs.end() ? nullptr : &found->second;
}

const Glyph* GlyphAtlas::Add(const GlyphKey& rKey, GlyphPicture rPicture) {
    const glm::ivec2 size(rPicture.Pixels.Width(), rPicture.Pixels.Height());
    // A blank is recorded too, so that Find knows it next time and it takes no room.
    if (size.x == 0)
        return &mGlyphs[rKey];
    Shelf* shelf = ShelfFor(size);
    if (!shelf)
        return nullptr;

    const glm::ivec2 corner = shelf->FreeCorner;
    shelf->FreeCorner.x += size.x;
    mTexture->Write(corner, std::move(rPicture.Pixels));
    const Rect uv{Vec2(corner) / mTexture->Size(), Vec2(size) / mTexture->Size()};
    // Map entries do not move, so earlier pointers outlast later additions.
    return &(mGlyphs[rKey] = {.Area = {rPicture.Corner, size}, .Uv = uv, .IsColored = rPicture.IsColored});
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(glm::ivec2 rSize) {
    // Rounds up to a multiple of 8, so heights 17 to 24 all share shelves of 24.
    const int height = (rSize.y + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : mShelves)
        if (shelf.Height == height && shelf.FreeCorner.x + rSize.x <= mTexture->Width())
            return &shelf;

    const int bottom = mShelves.empty() ? 0 : mShelves.back().FreeCorner.y + mShelves.back().Height;
    if (bottom + height > mTexture->Height() || rSize.x > mTexture->Width())
        return nullptr;
    // Good only until the next shelf is added, which may move them all.
    return &mShelves.emplace_back(Shelf{{0, bottom}, height});
}

} // namespace Orvane
