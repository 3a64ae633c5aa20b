#include "engine/text/Typesetter.h"

#include "engine/text/DrawingOrder.h"
#include "engine/text/Font.h"

#include <limits>

namespace Orvane {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float FitTolerance = 0.05f;
/// Larger glyphs are drawn at this size and stretched, so that a few of them cannot fill the font's texture.
constexpr float LargestGlyphPixels = 256;
/// Below this size, letters that stand on whole pixels look unevenly spaced, so they may stand on half ones.
constexpr float SmallGlyphPixels = 32;

int InSteps(float fPixels) {
    return static_cast<int>(std::lround(fPixels * GlyphKey::StepsPerPixel));
}

float Widest(const std::vector<TextLine>& rLines) {
    return std::ranges::max(rLines, {}, &TextLine::Width).Width;
}

} // namespace

Typesetter::Typesetter(std::string_view rText, TextSettings rSettings)
    : mSettings(std::move(rSettings)), mFont(mSettings.Typeface ? mSettings.Typeface : Font::Default()),
      mLetters(ReadLetters(rText, mSettings, *mFont)) {
    if (mSettings.Vertical == VerticalOverflow::Truncate)
        mEllipsis = ReadLetters("…", mSettings, *mFont).at(0);
}

float Typesetter::PreferredWidth() const {
    return Widest(BreakLines(mLetters, Unlimited)) * mSettings.Size;
}

float Typesetter::PreferredHeight(float fWidth) const {
    return Height(Lines(fWidth, mSettings.Size).size(), mSettings.Size);
}

void Typesetter::Build(const Rect& rBox, float fPixelsPerUnit, TextMesh& rMesh) const {
    rMesh.Size = mSettings.BestFit ? BestSize(rBox.Size) : mSettings.Size;
    const std::vector<PlacedLetter> letters = Place(rBox, rMesh);
    if (FillMesh(letters, fPixelsPerUnit, rMesh))
        return;
    mFont->RebuildTexture();
    // The listeners may fill the new texture in turn. They are told once this mesh has got its share of it.
    FillMesh(letters, fPixelsPerUnit, rMesh);
    Font::TextureRebuilt().Invoke(*mFont);
}

std::vector<TextLine> Typesetter::Lines(float fWidth, float fSize) const {
    const bool wraps = mSettings.Horizontal == HorizontalOverflow::Wrap && fSize > 0;
    return BreakLines(mLetters, wraps ? fWidth / fSize : Unlimited);
}

float Typesetter::Height(size_t nLines, float fSize) const {
    return mFont->LineHeight() * fSize * (1 + static_cast<float>(nLines - 1) * mSettings.LineSpacing);
}

bool Typesetter::Fits(Vec2 rBoxSize, float fSize) const {
    const std::vector<TextLine> lines = Lines(rBoxSize.x, fSize);
    return Height(lines.size(), fSize) <= rBoxSize.y + FitTolerance &&
           Widest(lines) * fSize <= rBoxSize.x + FitTolerance && std::ranges::none_of(lines, &TextLine::SplitsWord);
}

float Typesetter::BestSize(Vec2 rBoxSize) const {
    float size = mSettings.MaxSize;
    while (size > mSettings.MinSize && !Fits(rBoxSize, size))
        size = std::max(size - 1, mSettings.MinSize);
    return size;
}

/// Also notes the number of lines and the caret in rMesh.
std::vector<Typesetter::PlacedLetter> Typesetter::Place(const Rect& rBox, TextMesh& rMesh) const {
    const float size = rMesh.Size;
    std::vector<TextLine> lines = Lines(rBox.Size.x, size);
    const size_t lineCount = lines.size();
    if (mSettings.Vertical == VerticalOverflow::Truncate)
        while (lines.size() > 1 && Height(lines.size(), size) > rBox.Size.y + FitTolerance)
            lines.pop_back();
    // A reader should see that there is more, rather than take the cut for the whole.
    const bool isCut = lines.size() < lineCount;
    if (isCut)
        lines.back() = Elided(lines.back(), (rBox.Size.x + FitTolerance) / size);
    rMesh.LineCount = static_cast<int>(lines.size());

    const Vec2 anchor = AnchorFraction(mSettings.Alignment);
    const float lineHeight = Height(1, size);
    float top = rBox.At(anchor).y + Height(lines.size(), size) * (1 - anchor.y);
    std::vector<PlacedLetter> letters;
    letters.reserve(mLetters.size());
    for (const TextLine& line : lines) {
        Vec2 pen(rBox.At(anchor).x - line.Width * size * anchor.x, top - mFont->Ascent() * size);
        for (const Letter* letter : InDrawingOrder(line.Letters)) {
            letters.push_back({letter, pen});
            pen.x += letter->Advance * size;
        }
        if (isCut && &line == &lines.back()) {
            letters.push_back({&mEllipsis, pen});
            pen.x += mEllipsis.Advance * size;
        }
        rMesh.Caret = {{pen.x, top - lineHeight}, {0, lineHeight}};
        top -= lineHeight * mSettings.LineSpacing;
    }
    return letters;
}

TextLine Typesetter::Elided(const TextLine& rLine, float fWidth) const {
    const Letter* const start = rLine.Letters.data();
    const Letter* const end = mLetters.data() + mLetters.size();
    const Letter* cut = start;
    float width = mEllipsis.Advance;
    while (cut != end && cut->Code != U'\n' && width + cut->Advance <= fWidth)
        width += (cut++)->Advance;
    while (cut != start && cut[-1].Code == U' ')
        width -= (--cut)->Advance;
    return {.Letters = {start, cut}, .Width = width, .SplitsWord = true};
}

/// False when the font's texture ran out of room.
bool Typesetter::FillMesh(std::span<const PlacedLetter> rLetters, float fPixelsPerUnit, TextMesh& rMesh) const {
    rMesh.Quads.Clear();
    rMesh.Glyphs = mFont->GetTexture();
    if (rMesh.Size <= 0 || !(fPixelsPerUnit > 0))
        return true;
    const float scale = std::min(fPixelsPerUnit, LargestGlyphPixels / rMesh.Size);
    return (mSettings.OutlineWidth <= 0 || AddGlyphs(rLetters, scale, true, rMesh)) &&
           AddGlyphs(rLetters, scale, false, rMesh);
}

bool Typesetter::AddGlyphs(std::span<const PlacedLetter> rLetters, float fPixelsPerUnit, bool bOutlines,
                           TextMesh& rMesh) const {
    const FontStyle style = mSettings.Style;
    GlyphKey key{.Size = InSteps(rMesh.Size * fPixelsPerUnit),
                 .Outline = bOutlines ? InSteps(mSettings.OutlineWidth * fPixelsPerUnit) : 0,
                 .IsBold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic,
                 .IsItalic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic};
    const float placesPerPixel = rMesh.Size * fPixelsPerUnit < SmallGlyphPixels ? 2 : 1;

    for (const auto& [letter, pen] : rLetters) {
        const float x = std::round(pen.x * fPixelsPerUnit * placesPerPixel) / placesPerPixel;
        const Vec2 pixel(std::floor(x), std::round(pen.y * fPixelsPerUnit));
        key.Code = letter->Code;
        key.Shift = InSteps(x - pixel.x);
        const Glyph* glyph = mFont->GlyphFor(key);
        if (!glyph)
            return false;
        if (glyph->Area.IsEmpty())
            continue;
        const Rect area{(pixel + glyph->Area.Min) / fPixelsPerUnit, glyph->Area.Size / fPixelsPerUnit};
        const Color tint = bOutlines          ? mSettings.OutlineTint * Color::White.WithAlpha(letter->Tint.A)
                           : glyph->IsColored ? Color::White.WithAlpha(letter->Tint.A)
                                              : letter->Tint;
        rMesh.Quads.AddQuad(area, glyph->Uv, Color32::From(tint));
    }
    return true;
}

} // namespace Orvane
