#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

#include <optional>
#include <string_view>

namespace Orvane {

/// Font files in order of preference, each opened when a text first needs it, and the texture of their glyphs.
class Font : public Asset {
public:
    explicit Font(std::vector<std::filesystem::path> rFiles);

    /// The game's typeface, with fallbacks for Chinese, Arabic, Devanagari, symbols and emoji.
    static const Ptr<Font>& Default();
    /// Raised when a font has started a new texture. Meshes made before stay right with the texture they hold.
    static Event<Font>& TextureRebuilt();

    /// Reads every file now, so that a damaged one ends a launch rather than fails each text. Throws IoError. A file
    /// that no text has needed yet is let go again: the fallbacks for other scripts are large, and most runs never
    /// draw from them.
    void CheckFiles();
    /// Which file draws a cluster, the characters that a reader sees as one, so that all of it comes from one design:
    /// the first that has every character of it that draws something of its own (not the joiners and selectors), a
    /// file of pictures in colour first for an emoji and one of plain glyphs for a sign that asks for it; else the
    /// first that has its first character. A cluster that none has is drawn as the first file's placeholder.
    std::uint16_t FaceFor(std::u32string_view rCluster);
    FontFace& Face(size_t nIndex);
    float Ascent() { return Face(0).Ascent(); }
    float LineHeight() { return Face(0).LineHeight(); }

    const Ptr<Texture>& GetTexture() const { return mAtlas.GetTexture(); }
    /// The glyph in the present texture; none when that has no room for it.
    const Glyph* GlyphFor(const GlyphKey& rKey);
    /// Starts an empty texture, larger while that is allowed. The caller raises TextureRebuilt once it has its glyphs.
    void RebuildTexture();

private:
    /// The first file, opened, that has every character that passes the test, among those of pictures in colour or
    /// of plain glyphs when bIsColored says; none when no file has.
    template <typename Test>
    std::optional<std::uint16_t> FirstFaceWith(std::u32string_view rCluster, Test&& rTest,
                                               std::optional<bool> bIsColored = std::nullopt);

    std::vector<std::filesystem::path> mFiles;
    std::vector<std::optional<FontFace>> mFaces;
    GlyphAtlas mAtlas;
};

} // namespace Orvane
