#include "engine/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/text/FontFiles.h"

namespace Orvane {
namespace {

constexpr int FirstAtlasSide = 1024;
constexpr int LargestAtlasSide = 2048;

struct Fonts {
    Ptr<Font> Default;
    Event<Font> TextureRebuilt;
};

} // namespace

Font::Font(std::vector<std::filesystem::path> rFiles)
    : mFiles(std::move(rFiles)), mFaces(mFiles.size()), mAtlas(FirstAtlasSide) {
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

bool Font::Has(char32_t nCode) {
    return FindFace(nCode) != nullptr;
}

float Font::Advance(char32_t nCode) {
    const auto found = mAdvances.find(nCode);
    return found != mAdvances.end() ? found->second : mAdvances[nCode] = FaceWith(nCode).Advance(nCode);
}

const Glyph* Font::GlyphFor(const GlyphKey& rKey) {
    const Glyph* glyph = mAtlas.Find(rKey);
    return glyph ? glyph : mAtlas.Add(rKey, FaceWith(rKey.Code).Draw(rKey));
}

void Font::RebuildTexture() {
    mAtlas = GlyphAtlas(std::min(2 * GetTexture()->Width(), LargestAtlasSide));
}

FontFace& Font::Face(size_t nIndex) {
    std::optional<FontFace>& face = mFaces[nIndex];
    return face ? *face : face.emplace(mFiles[nIndex]);
}

FontFace* Font::FindFace(char32_t nCode) {
    for (size_t index = 0; index < mFaces.size(); ++index)
        if (Face(index).Has(nCode))
            return &Face(index);
    return nullptr;
}

/// A character that no file has gets the first one's placeholder.
FontFace& Font::FaceWith(char32_t nCode) {
    FontFace* face = FindFace(nCode);
    return face ? *face : Face(0);
}

} // namespace Orvane
