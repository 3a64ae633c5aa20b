#pragma once

#include "engine/text/Glyph.h"

#include <filesystem>
#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Orvane {

/// One font file. Its measures are unhinted and in ems, so a text breaks at the same places at every scale.
class FontFace {
public:
    /// Throws IoError.
    explicit FontFace(const std::filesystem::path& rFile);

    bool Has(char32_t nCode) const;
    float Advance(char32_t nCode) const;
    float Ascent() const;
    float LineHeight() const;

    GlyphPicture Draw(const GlyphKey& rKey) const;
    /// Whether its characters are pictures in their own colours, which no tint should change.
    bool IsColored() const { return mPicturePixels > 0; }

private:
    GlyphPicture DrawColored(const GlyphKey& rKey) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> mLibrary;
    FT_FaceRec_* mFace = nullptr; ///< the library's
    float mPicturePixels = 0;     ///< for a font of coloured pictures, the size of the one it draws from
};

} // namespace Orvane
