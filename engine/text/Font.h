#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

#include <optional>
#include <unordered_map>

namespace Orvane {

/// Font files in order of preference, each opened when a character first needs it, and the texture of their glyphs.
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
    /// Whether one of its files draws the character; one that none has is drawn as the first file's placeholder.
    bool Has(char32_t nCode);
    /// In ems.
    float Advance(char32_t nCode);
    float Ascent() { return Face(0).Ascent(); }
    float LineHeight() { return Face(0).LineHeight(); }

    const Ptr<Texture>& GetTexture() const { return mAtlas.GetTexture(); }
    /// The glyph in the present texture; none when that has no room for it.
    const Glyph* GlyphFor(const GlyphKey& rKey);
    /// Starts an empty texture, larger while that is allowed. The caller raises TextureRebuilt once it has its glyphs.
    void RebuildTexture();

private:
    FontFace& Face(size_t nIndex);
    /// The first file that has the character, opened; null when none has.
    FontFace* FindFace(char32_t nCode);
    FontFace& FaceWith(char32_t nCode);

    std::vector<std::filesystem::path> mFiles;
    std::vector<std::optional<FontFace>> mFaces;
    std::unordered_map<char32_t, float> mAdvances;
    GlyphAtlas mAtlas;
};

} // namespace Orvane
