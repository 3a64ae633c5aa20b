#include "engine/text/FontFace.h"

#include "engine/base/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

namespace Orvane {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
constexpr FT_Pos UnitsPerPixel = 64;
constexpr FT_Pos UnitsPerStep = UnitsPerPixel / GlyphKey::StepsPerPixel;
constexpr FT_Pos BoldStrokesPerEm = 32;
constexpr FT_Matrix ItalicSlant{.xx = 0x10000, .xy = 0x3600, .yx = 0, .yy = 0x10000};

void AddCoverage(int nY, int nCount, const FT_Span* rSpans, void* rPicture) {
    auto& picture = *static_cast<GlyphPicture*>(rPicture);
    Bitmap& pixels = picture.Pixels;
    const glm::ivec2 corner = picture.Corner;
    const int row = pixels.Height() - 1 - (nY - corner.y);
    for (const FT_Span& span : std::span(rSpans, nCount)) {
        for (int x = span.x; x < span.x + span.len; ++x) {
            std::uint8_t& alpha = pixels.At(x - corner.x, row).A;
            alpha = std::min<int>(alpha + span.coverage, Color32::Full);
        }
    }
}

void Fill(FT_Library rLibrary, FT_Outline& rShape, GlyphPicture& rPicture) {
    const glm::ivec2 low = rPicture.Corner;
    FT_Raster_Params raster{
        .flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
        .gray_spans = AddCoverage,
        .user = &rPicture,
        .clip_box = {low.x, low.y, low.x + rPicture.Pixels.Width(), low.y + rPicture.Pixels.Height()}};
    FT_Outline_Render(rLibrary, &rShape, &raster);
}

/// Runs a round pen along the shape's edges.
void Stroke(FT_GlyphSlot rSlot, FT_Pos nRadius, GlyphPicture& rPicture) {
    FT_Stroker stroker = nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Stroker_New(rSlot->library, &stroker) == 0 && FT_Get_Glyph(rSlot, &glyph) == 0) {
        FT_Stroker_Set(stroker, nRadius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        if (FT_Glyph_Stroke(&glyph, stroker, true) == 0)
            Fill(rSlot->library, reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, rPicture);
    }
    FT_Done_Glyph(glyph);
    FT_Stroker_Done(stroker);
}

/// Room for the shape grown by nMargin, and a clear pixel all round for the texture filter to fade into.
GlyphPicture BlankPictureFor(const FT_Outline& rShape, FT_Pos nMargin) {
    FT_BBox box;
    FT_Outline_Get_CBox(&rShape, &box);
    const auto toPixels = [](FT_Pos nX, FT_Pos nY) { return Vec2(nX, nY) / Vec2(UnitsPerPixel); };
    const glm::ivec2 low = glm::floor(toPixels(box.xMin - nMargin, box.yMin - nMargin)) - 1.0f;
    const glm::ivec2 high = glm::ceil(toPixels(box.xMax + nMargin, box.yMax + nMargin)) + 1.0f;
    return {Bitmap(high.x - low.x, high.y - low.y, Color32::From(Color::White.WithAlpha(0))), low};
}

/// The mean of the pixels of a picture in colour that fall in a rectangle, in straight colour. FreeType gives blue,
/// green, red and coverage, the colours already multiplied by coverage.
Color32 MeanOf(const FT_Bitmap& rBitmap, glm::ivec2 rLow, glm::ivec2 rHigh) {
    glm::vec4 sum(0);
    for (int row = rLow.y; row < rHigh.y; ++row) {
        const unsigned char* source = rBitmap.buffer + static_cast<std::ptrdiff_t>(row) * rBitmap.pitch + 4 * rLow.x;
        for (int column = rLow.x; column < rHigh.x; ++column, source += 4)
            sum += glm::vec4(source[2], source[1], source[0], source[3]);
    }
    if (sum.a <= 0)
        return Color32::From(Color::White.WithAlpha(0));
    const glm::vec3 straight = glm::vec3(sum) / sum.a;
    const float pixels = static_cast<float>((rHigh.x - rLow.x) * (rHigh.y - rLow.y));
    return Color32::From({straight.r, straight.g, straight.b, sum.a / pixels / 255.0f});
}

/// A picture of a font of coloured pictures, drawn at one size, scaled by fScale: each pixel is the mean of those of
/// the picture that it covers, or the one it lies on, and keeps its colours.
GlyphPicture ScaleColored(const FT_Bitmap& rBitmap, glm::vec2 rCorner, float fScale) {
    const glm::ivec2 source(static_cast<int>(rBitmap.width), static_cast<int>(rBitmap.rows));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(glm::vec2(source) * fScale)), 1);
    // A clear pixel all round, for the texture filter to fade into.
    GlyphPicture picture{Bitmap(size.x + 2, size.y + 2, Color32::From(Color::White.WithAlpha(0))),
                         glm::ivec2(glm::round(rCorner)) - 1, true};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 low = glm::min(glm::ivec2(glm::vec2(x, y) / fScale), source - 1);
            const glm::ivec2 high = glm::clamp(glm::ivec2(glm::vec2(x + 1, y + 1) / fScale), low + 1, source);
            picture.Pixels.At(x + 1, y + 1) = MeanOf(rBitmap, low, high);
        }
    }
    return picture;
}

} // namespace

FontFace::FontFace(const std::filesystem::path& rFile)
    : mFile(hb_blob_create_from_file_or_fail(rFile.c_str()), hb_blob_destroy), mShaper(nullptr, hb_font_destroy),
      mLibrary(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    mLibrary.reset(library);
    unsigned size = 0;
    const char* bytes = mFile ? hb_blob_get_data(mFile.get(), &size) : nullptr;
    if (!library || !bytes ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), size, 0, &mFace) != 0)
        throw IoError("Cannot read the font {0}", rFile.string());
    // Coloured emoji come as pictures at a few sizes rather than as shapes; the largest is scaled to each size asked.
    if (!FT_IS_SCALABLE(mFace)) {
        if (!FT_HAS_COLOR(mFace) || mFace->num_fixed_sizes == 0 || FT_Select_Size(mFace, mFace->num_fixed_sizes - 1))
            throw IoError("Cannot read the font {0}", rFile.string());
        mPicturePixels = static_cast<float>(mFace->size->metrics.y_ppem);
    }
    // The shaper reads the same bytes, and measures in the font's own units, which InEms turns into ems.
    hb_face_t* face = hb_face_create(mFile.get(), 0);
    mShaper.reset(hb_font_create(face));
    // A font of pictures has no units of its own for FreeType, but the shaper reads them from its tables.
    mUnitsPerEm = static_cast<float>(hb_face_get_upem(face));
    hb_font_set_scale(mShaper.get(), static_cast<int>(mUnitsPerEm), static_cast<int>(mUnitsPerEm));
    hb_face_destroy(face);
}

bool FontFace::Has(char32_t nCode) const {
    return GlyphIndex(nCode) != 0;
}

std::uint32_t FontFace::GlyphIndex(char32_t nCode) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(mShaper.get(), nCode, &glyph) ? glyph : 0;
}

float FontFace::InEms(int nFontUnits) const {
    return static_cast<float>(nFontUnits) / mUnitsPerEm;
}

float FontFace::Ascent() const {
    return InEms(mFace->ascender);
}

float FontFace::LineHeight() const {
    return InEms(mFace->ascender - mFace->descender);
}

GlyphPicture FontFace::Draw(const GlyphKey& rKey) const {
    if (IsColored())
        return DrawColored(rKey);
    const FT_Pos size = rKey.Size * UnitsPerStep;
    if (FT_Set_Char_Size(mFace, 0, size, 0, 0) != 0 ||
        FT_Load_Glyph(mFace, rKey.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_Outline& shape = mFace->glyph->outline;
    if (shape.n_points == 0)
        return {};

    if (rKey.IsBold)
        FT_Outline_Embolden(&shape, size / BoldStrokesPerEm);
    if (rKey.IsItalic)
        FT_Outline_Transform(&shape, &ItalicSlant);
    FT_Outline_Translate(&shape, rKey.Shift * UnitsPerStep, 0);

    GlyphPicture picture = BlankPictureFor(shape, rKey.Outline * UnitsPerStep);
    Fill(mLibrary.get(), shape, picture);
    if (rKey.Outline > 0)
        Stroke(mFace->glyph, rKey.Outline * UnitsPerStep, picture);
    return picture;
}

/// Neither bold nor slanted nor outlined: a picture in colour stands out from an outlined text as it is.
GlyphPicture FontFace::DrawColored(const GlyphKey& rKey) const {
    if (rKey.Outline > 0 || FT_Load_Glyph(mFace, rKey.Index, FT_LOAD_COLOR) != 0)
        return {};
    const FT_GlyphSlot slot = mFace->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0)
        return {};
    const float scale = static_cast<float>(rKey.Size) / GlyphKey::StepsPerPixel / mPicturePixels;
    const glm::vec2 corner(slot->bitmap_left, slot->bitmap_top - static_cast<int>(slot->bitmap.rows));
    return ScaleColored(slot->bitmap, corner * scale, scale);
}

} // namespace Orvane
