/*
 * Chooses a font file for each cluster and hands out its glyphs from one texture. FaceFor tries
 * the files in order, opening them through Face as it goes, and its answer goes into the key given
 * to GlyphFor, which draws a glyph only when the atlas lacks it. When GlyphFor returns null, the
 * texture is full: RebuildTexture must come next, and every glyph has to be asked for again.
 */
#include "engine/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/text/FontFiles.h"

#include <unicode/uchar.h>

namespace Orvane {
namespace {

constexpr int FirstAtlasSide = 1024;
constexpr int LargestAtlasSide = 2048;

struct Fonts {
    Ptr<Font> Default;
    Event<Font> TextureRebuilt;
};

/// Whether a cluster asks to be drawn as an emoji's picture, in colour, or as a plain sign; none when it does not say.
/// A picture is asked for by the selector for it, or by a character that is a picture unless told otherwise, such as a
/// face, a skin tone or half a flag.
std::optional<bool> AsksForColour(std::u32string_view rCluster) {
    constexpr char32_t AsPicture = 0xFE0F;
    constexpr char32_t AsSign = 0xFE0E;
    // Looked for first, so the selector for a sign wins over any character that is a picture by
    // default. U+2764 alone gives none, with U+FE0F true, with U+FE0E false.
    if (rCluster.find(AsSign) != std::u32string_view::npos)
        return false;
    if (std::ranges::any_of(rCluster, [](char32_t nCode) {
            return nCode == AsPicture || u_hasBinaryProperty(nCode, UCHAR_EMOJI_PRESENTATION);
        }))
        return true;
    return std::nullopt;
}

} // namespace

Font::Font(std::vector<std::filesystem::path> rFiles)
    : mFiles(std::move(rFiles)), mFaces(mFiles.size()), mAtlas(FirstAtlasSide) {
    // Face 0 is the last resort of FaceFor and the source of Ascent and LineHeight, so there must
    // be one.
    if (mFiles.empty())
        throw ArgumentError("A font needs a file.");
}

const Ptr<Font>& Font::Default() {
    Ptr<Font>& font = Runtime::Local<Fonts>().Default;
    if (!font) {
        std::vector<std::filesystem::path> files;
        for (const char* file : FontFiles)
            files.push_back(Paths::FontFolder() / file);
        font = std::make_shared<Font>(std::move(files));
        font->SetName("Default");
    }
    return font;
}

Event<Font>& Font::TextureRebuilt() {
    return Runtime::Local<Fonts>().TextureRebuilt;
}

void Font::CheckFiles() {
    for (size_t index = 0; index < mFiles.size(); ++index)
        if (!mFaces[index])
            FontFace{mFiles[index]};
}

std::uint16_t Font::FaceFor(std::u32string_view rCluster) {
    if (rCluster.empty())
        return 0;
    const auto drawsItself = [](char32_t nCode) {
        return !u_hasBinaryProperty(nCode, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    };
    if (const std::optional<bool> isColored = AsksForColour(rCluster))
        if (const auto face = FirstFaceWith(rCluster, drawsItself, isColored))
            return *face;
    // Also reached when no file of the wanted kind has the cluster: a picture of the wrong kind is
    // better than a placeholder.
    if (const auto face = FirstFaceWith(rCluster, drawsItself))
        return *face;
    // The test holds for the first character alone, so the others may be absent from the file.
    return FirstFaceWith(rCluster, [&](char32_t nCode) { return nCode == rCluster.front(); }).value_or(0);
}

const Glyph* Font::GlyphFor(const GlyphKey& rKey) {
    const Glyph* glyph = mAtlas.Find(rKey);
    // The pointer leads into the atlas and dies with it in RebuildTexture.
    return glyph ? glyph : mAtlas.Add(rKey, Face(rKey.Face).Draw(rKey));
}

void Font::RebuildTexture() {
    // A side of 1024 becomes 2048; at 2048 it stays, and the rebuild only empties the texture.
    mAtlas = GlyphAtlas(std::min(2 * GetTexture()->Width(), LargestAtlasSide));
}

FontFace& Font::Face(size_t nIndex) {
    std::optional<FontFace>& face = mFaces.at(nIndex);
    // If opening throws, the slot stays empty and the next call tries again.
    return face ? *face : face.emplace(mFiles[nIndex]);
}

template <typename Test>
std::optional<std::uint16_t> Font::FirstFaceWith(std::u32string_view rCluster, Test&& rTest,
                                                 std::optional<bool> bIsColored) {
    for (size_t index = 0; index < mFaces.size(); ++index) {
        const FontFace& face = Face(index);
        // Without a wish for colour, value_or compares the face with itself, so both kinds pass.
        if (bIsColored.value_or(face.IsColored()) == face.IsColored() &&
            std::ranges::all_of(rCluster, [&](char32_t nCode) { return !rTest(nCode) || face.Has(nCode); }))
            return static_cast<std::uint16_t>(index);
    }
    return std::nullopt;
}

} // namespace Orvane
