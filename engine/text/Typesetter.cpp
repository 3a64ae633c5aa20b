/*
 * Sets a shaped text in a box and turns it into textured quads. Shaping and line breaking work in
 * ems, placing multiplies them by the size into the box's units, and only the last step deals in
 * pixels. Build runs the whole path: Place picks the size, breaks and cuts the lines and gives
 * each glyph its pen, then FillMesh asks the font for the glyphs' images and adds their quads.
 * Place has to run first, since it leaves in the mesh the size that FillMesh reads.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Bidi.h"
#include "engine/text/Font.h"

#include <limits>

namespace Orvane {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// In the box's units. It absorbs the rounding of widths that are divided by the size and
// multiplied by it again.
constexpr float FitTolerance = 0.05f;
/// Larger glyphs are drawn at this size and stretched, so that a few of them cannot fill the font's texture.
constexpr float LargestGlyphPixels = 256;
/// Below this size, glyphs that stand on whole pixels look unevenly spaced, so they may stand on half ones.
constexpr float SmallGlyphPixels = 32;

int InSteps(float fPixels) {
    return static_cast<int>(std::lround(fPixels * GlyphKey::StepsPerPixel));
}

// The list must not be empty, as std::ranges::max has no result for an empty range.
float Widest(const std::vector<TextLine>& rLines) {
    return std::ranges::max(rLines, {}, &TextLine::Width).Width;
}

/// The glyphs of a run, drawn from left to right, that belong to clusters [nFirst, nEnd).
std::span<const ShapedGlyph> Within(const ShapedText& rText, const GlyphRun& rRun, size_t nFirst, size_t nEnd) {
    // Both searches are binary, so they need the run's clusters in steady order: rising in a run
    // that reads from the left, falling in one that reads from the right. With clusters 5, 4, 3, 2
    // and the range [3, 5), the first search skips 5 and the second stops at 2, which leaves 4 and
    // 3.
    const std::span<const ShapedGlyph> glyphs(rText.Glyphs.begin() + rRun.FirstGlyph,
                                              rText.Glyphs.begin() + rRun.EndGlyph);
    // A run that reads from the right is drawn from its last cluster on.
    const bool isTurned = rRun.Level % 2 != 0;
    const auto isBefore = [&](size_t nCluster) { return isTurned ? nCluster >= nEnd : nCluster < nFirst; };
    const auto isInside = [&](size_t nCluster) { return isTurned ? nCluster >= nFirst : nCluster < nEnd; };
    const auto start = std::ranges::partition_point(glyphs, isBefore, &ShapedGlyph::Cluster);
    const auto end = std::ranges::partition_point(std::span(start, glyphs.end()), isInside, &ShapedGlyph::Cluster);
    return {start, end};
}

} // namespace

// Each member is made from the one before it, so their order in the class matters. The
// initialisers read mSettings because rSettings has been moved from.
Typesetter::Typesetter(std::string_view rText, TextSettings rSettings)
    : mSettings(std::move(rSettings)), mFont(mSettings.Typeface ? mSettings.Typeface : Font::Default()),
      mText(ShapedText::Of(rText, mFont, mSettings.RichText)) {
    if (mSettings.Vertical != VerticalOverflow::Truncate)
        return;
    mEllipsis = ShapedText::Of("…", mFont, false);
    for (const TextCluster& cluster : mEllipsis->Clusters)
        mEllipsisWidth += cluster.Advance;
}

float Typesetter::PreferredWidth() const {
    return Widest(BreakLines(mText->Clusters, Unlimited)) * mSettings.Size;
}

float Typesetter::PreferredHeight(float fWidth) const {
    return Height(Lines(fWidth, mSettings.Size).size(), mSettings.Size);
}

void Typesetter::Build(const Rect& rBox, float fPixelsPerUnit, TextMesh& rMesh) const {
    // The pens do not depend on the texture, so one placing serves both attempts at filling the
    // mesh.
    const std::vector<PlacedGlyph> glyphs = Place(rBox, rMesh);
    if (FillMesh(glyphs, fPixelsPerUnit, rMesh))
        return;
    mFont->RebuildTexture();
    // The listeners may fill the new texture in turn. They are told once this mesh has got its share of it.
    FillMesh(glyphs, fPixelsPerUnit, rMesh);
    Font::TextureRebuilt().Invoke(*mFont);
}

std::vector<TextLine> Typesetter::Lines(float fWidth, float fSize) const {
    // A size of zero would divide by zero, so such a text is left unwrapped.
    const bool wraps = mSettings.Horizontal == HorizontalOverflow::Wrap && fSize > 0;
    return BreakLines(mText->Clusters, wraps ? fWidth / fSize : Unlimited);
}

// The first line takes a full line height and each further one LineSpacing times that. With a line
// height of 1.2 ems, size 20 and spacing 1.5, three lines take 24 * (1 + 2 * 1.5) = 96. nLines
// must be at least 1, since nLines - 1 is unsigned and would wrap round.
float Typesetter::Height(size_t nLines, float fSize) const {
    return mFont->LineHeight() * fSize * (1 + static_cast<float>(nLines - 1) * mSettings.LineSpacing);
}

bool Typesetter::Fits(Vec2 rBoxSize, float fSize) const {
    const std::vector<TextLine> lines = Lines(rBoxSize.x, fSize);
    return Height(lines.size(), fSize) <= rBoxSize.y + FitTolerance &&
           Widest(lines) * fSize <= rBoxSize.x + FitTolerance && std::ranges::none_of(lines, &TextLine::SplitsWord);
}

// Goes down in steps of one, the last of which is shortened to land on MinSize: from 40 with a
// minimum of 10.5 it tries 40, 39 and so on to 11, then gives 10.5. MinSize is given without a
// test, so the text may still not fit.
float Typesetter::BestSize(Vec2 rBoxSize) const {
    float size = mSettings.MaxSize;
    while (size > mSettings.MinSize && !Fits(rBoxSize, size))
        size = std::max(size - 1, mSettings.MinSize);
    return size;
}

std::vector<PlacedGlyph> Typesetter::Place(const Rect& rBox, TextMesh& rMesh) const {
    const float size = rMesh.Size = mSettings.BestFit ? BestSize(rBox.Size) : mSettings.Size;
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
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(mText->Glyphs.size());
    for (const TextLine& line : lines) {
        // The pen stands on the baseline, one ascent below the line's top.
        const Vec2 start(rBox.At(anchor).x - line.Width * size * anchor.x, top - mFont->Ascent() * size);
        const Vec2 end = PlaceLine(line, isCut && &line == &lines.back(), start, size, glyphs);
        rMesh.Caret = {{end.x, top - lineHeight}, {0, lineHeight}};
        top -= lineHeight * mSettings.LineSpacing;
    }
    return glyphs;
}

TextLine Typesetter::Elided(const TextLine& rLine, float fWidth) const {
    const std::vector<TextCluster>& clusters = mText->Clusters;
    size_t cut = rLine.First;
    float width = mEllipsisWidth;
    // Starts again from the line's first cluster and may run past its old end, so the beginning of
    // a word that had wrapped can fill the space left. It stops at a line feed, which would bring
    // in the next paragraph. The ellipsis is counted from the start, so it is kept even when no
    // cluster fits.
    while (cut < clusters.size() && !clusters[cut].IsLineFeed && width + clusters[cut].Advance <= fWidth)
        width += clusters[cut++].Advance;
    // The ellipsis should follow a word and not a gap.
    while (cut > rLine.First && clusters[cut - 1].IsSpace)
        width -= clusters[--cut].Advance;
    return {.First = rLine.First, .End = cut, .Width = width, .SplitsWord = true};
}

Vec2 Typesetter::PlaceLine(const TextLine& rLine, bool bIsCut, Vec2 rPen, float fSize,
                           std::vector<PlacedGlyph>& rGlyphs) const {
    struct Piece {
        const ShapedText* Text;
        std::span<const ShapedGlyph> Glyphs;
    };
    std::vector<Piece> pieces;
    std::vector<std::uint8_t> levels;
    const std::vector<GlyphRun>& runs = mText->Runs;
    // Runs lie in reading order, so this finds the first one that reaches past the line's start.
    const auto first =
        std::ranges::partition_point(runs, [&](const GlyphRun& rRun) { return rRun.EndCluster <= rLine.First; });
    for (auto run = first; run != runs.end() && run->FirstCluster < rLine.End; ++run) {
        const std::span<const ShapedGlyph> glyphs = Within(*mText, *run, rLine.First, rLine.End);
        if (!glyphs.empty()) {
            pieces.push_back({mText.get(), glyphs});
            levels.push_back(run->Level);
        }
    }
    if (bIsCut) {
        // At the end of the line as it is read: on the left of a line that reads from the right.
        const std::vector<TextCluster>& clusters = mText->Clusters;
        pieces.push_back({mEllipsis.get(), mEllipsis->Glyphs});
        // A line that starts after the last cluster has no level to read.
        levels.push_back(rLine.First < clusters.size() ? clusters[rLine.First].ParagraphLevel : 0);
    }
    // Only whole pieces change places here; the glyphs within each already go from left to right.
    for (const size_t index : Bidi::VisualOrder(levels)) {
        const auto& [text, glyphs] = pieces[index];
        for (const ShapedGlyph& glyph : glyphs) {
            // Cluster numbers count within their own text, so the ellipsis must look them up in
            // its own clusters.
            rGlyphs.push_back({&glyph, &text->Clusters[glyph.Cluster], rPen + glyph.Offset * fSize});
            rPen.x += glyph.Advance * fSize;
        }
    }
    return rPen;
}

/// False when the font's texture ran out of room.
bool Typesetter::FillMesh(std::span<const PlacedGlyph> rGlyphs, float fPixelsPerUnit, TextMesh& rMesh) const {
    // Starting empty lets Build call this again after a failed attempt, and the texture is fetched
    // anew because a rebuild may have replaced it.
    rMesh.Quads.Clear();
    rMesh.Glyphs = mFont->GetTexture();
    if (rMesh.Size <= 0 || !(fPixelsPerUnit > 0))
        return true;
    // At size 100 and 4 pixels a unit, a glyph would take 400 pixels. The scale drops to 2.56, so
    // it is drawn at 256, and dividing by the same scale later gives its quad the full size in the
    // box.
    const float scale = std::min(fPixelsPerUnit, LargestGlyphPixels / rMesh.Size);
    return (mSettings.OutlineWidth <= 0 || AddGlyphs(rGlyphs, scale, true, rMesh)) &&
           AddGlyphs(rGlyphs, scale, false, rMesh);
}

bool Typesetter::AddGlyphs(std::span<const PlacedGlyph> rGlyphs, float fPixelsPerUnit, bool bOutlines,
                           TextMesh& rMesh) const {
    const FontStyle style = mSettings.Style;
    GlyphKey key{.Size = InSteps(rMesh.Size * fPixelsPerUnit),
                 .Outline = bOutlines ? InSteps(mSettings.OutlineWidth * fPixelsPerUnit) : 0,
                 .IsBold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic,
                 .IsItalic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic};
    const float placesPerPixel = rMesh.Size * fPixelsPerUnit < SmallGlyphPixels ? 2 : 1;

    for (const auto& [source, cluster, pen] : rGlyphs) {
        // With two places a pixel, a pen at 10.3 goes to round(20.6) / 2 = 10.5: whole pixel 10
        // and a shift of a half, which becomes part of the key. With one place the shift is 0.
        const float x = std::round(pen.x * fPixelsPerUnit * placesPerPixel) / placesPerPixel;
        const Vec2 pixel(std::floor(x), std::round(pen.y * fPixelsPerUnit));
        key.Face = source->Face;
        key.Index = source->Index;
        key.Shift = InSteps(x - pixel.x);
        const Glyph* glyph = mFont->GlyphFor(key);
        if (!glyph)
            return false;
        if (glyph->Area.IsEmpty())
            continue;
        const Rect area{(pixel + glyph->Area.Min) / fPixelsPerUnit, glyph->Area.Size / fPixelsPerUnit};
        const Color tint = cluster->Tint ? cluster->Tint->ToColor().WithAlpha(mSettings.Tint.A) : mSettings.Tint;
        // Multiplying by white with the text's alpha fades an outline along with its text. A
        // coloured glyph keeps its own colours and takes only the alpha.
        const Color drawn = bOutlines          ? mSettings.OutlineTint * Color::White.WithAlpha(tint.A)
                            : glyph->IsColored ? Color::White.WithAlpha(tint.A)
                                               : tint;
        rMesh.Quads.AddQuad(area, glyph->Uv, Color32::From(drawn));
    }
    return true;
}

} // namespace Orvane
