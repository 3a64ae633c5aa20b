#pragma once

#include "engine/text/Glyph.h"

#include <filesystem>
#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_blob_t;
struct hb_font_t;

namespace Orvane {

/// One font file, read once for both the shaping and the drawing of its glyphs. Its measures are unhinted and in ems,
/// so a text breaks at the same places at every scale.
class FontFace {
public:
    /// Throws IoError.
    explicit FontFace(const std::filesystem::path& rFile);

    bool Has(char32_t nCode) const;
    /// The glyph that draws the character on its own; 0, the placeholder, when the file has none.
    std::uint32_t GlyphIndex(char32_t nCode) const;
    float Ascent() const;
    float LineHeight() const;
    float InEms(int nFontUnits) const;
    /// For the shaping engine, which measures in font units.
    hb_font_t* Shaper() const { return mShaper.get(); }

    GlyphPicture Draw(const GlyphKey& rKey) const;
    /// Whether its glyphs are pictures in their own colours, which no tint should change.
    bool IsColored() const { return mPicturePixels > 0; }

private:
    GlyphPicture DrawColored(const GlyphKey& rKey) const;

    std::unique_ptr<hb_blob_t, void (*)(hb_blob_t*)> mFile;
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> mShaper;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> mLibrary;
    FT_FaceRec_* mFace = nullptr; ///< the library's
    float mPicturePixels = 0;     ///< for a font of coloured pictures, the size of the one it draws from
    float mUnitsPerEm = 1;
};

} // namespace Orvane
