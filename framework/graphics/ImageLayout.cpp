/*
 * Turns a sprite into quads collected in VertexElement, from where they are copied to a mesh.
 * GenerateSprite drops the old quads and picks a builder by ImageType. The sliced and tiled
 * builders first cut each axis into a low border, a middle and a high border, every span pairing
 * positions with texture coordinates, and then cross column spans with row spans to get quads. All
 * builders end in the AddQuad that takes corners, which tints the vertices with Color.
 */
#include "framework/graphics/ImageLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {
namespace {

/// A stretch along one axis, in the layout and in the texture.
struct Span {
    float From;
    float To;
    float UvFrom;
    float UvTo;
};

/// The low border, the middle and the high border of a sprite stretched to that length.
std::array<Span, 3> Slices(const Sprite& rSprite, int nAxis, float fLength) {
    // Border() keeps the low sides at 0 and 1 and the high sides at 2 and 3, so nAxis + 2 is the
    // far border of the same axis. Borders of 10 and a length of 100 give the spans 0 to 10, 10 to
    // 90 and 90 to 100.
    const float low = rSprite.Border()[nAxis];
    const float high = fLength - rSprite.Border()[nAxis + 2];
    const Rect outer = rSprite.OuterUv();
    const Rect inner = rSprite.InnerUv();
    return {{{0, low, outer.Min[nAxis], inner.Min[nAxis]},
             {low, high, inner.Min[nAxis], inner.Max()[nAxis]},
             {high, fLength, inner.Max()[nAxis], outer.Max()[nAxis]}}};
}

/// Visits the tiles that cover the middle, the last one cut. Borders that leave no middle make it one tile.
template <class TVisit>
void ForEachTile(const Sprite& rSprite, int nAxis, const Span& rMiddle, TVisit rVisit) {
    // A tile is as long as the sprite's own middle. A sprite of 40 with borders of 10 has tiles of
    // 20, so a middle from 10 to 65 is covered by 10 to 30, 30 to 50 and 50 to 65.
    float size = rSprite.Area().Size[nAxis] - rSprite.Border()[nAxis] - rSprite.Border()[nAxis + 2];
    if (size <= 0)
        size = rMiddle.To - rMiddle.From;
    for (int tile = 0; size > 0 && rMiddle.From + size * static_cast<float>(tile) < rMiddle.To; ++tile) {
        // Worked out from the tile number, not by repeated adding, so rounding errors do not build
        // up along the row.
        const float from = rMiddle.From + size * static_cast<float>(tile);
        const float to = std::min(from + size, rMiddle.To);
        // A cut tile shows only its share of the texture: 15 of 20 ends three quarters of the way
        // through the middle's coordinates.
        rVisit(Span{from, to, rMiddle.UvFrom, std::lerp(rMiddle.UvFrom, rMiddle.UvTo, (to - from) / size)});
    }
}

// Clamps before converting, since a float outside the range of the byte has no defined conversion.
// The fraction is dropped, not rounded.
std::uint8_t Truncated(float fChannel) {
    return static_cast<std::uint8_t>(Clamp01(fChannel) * Color32::Full);
}

} // namespace

void ImageLayout::Describe(TypeBuilder<ImageLayout>& rType) {
    rType.Field("Width", &ImageLayout::Width)
        .Field("Height", &ImageLayout::Height)
        .Field("Color", &ImageLayout::Color)
        .Field("ImageType", &ImageLayout::ImageType)
        .Field("ImageFillMethod", &ImageLayout::ImageFillMethod)
        .Field("ImageOriginHorizontal", &ImageLayout::ImageOriginHorizontal)
        .Field("ImageOriginVertical", &ImageLayout::ImageOriginVertical)
        .Field("ImageOrigin90", &ImageLayout::ImageOrigin90)
        .Field("ImageOrigin180", &ImageLayout::ImageOrigin180)
        .Field("ImageOrigin360", &ImageLayout::ImageOrigin360)
        .Field("IsPreserveAspect", &ImageLayout::IsPreserveAspect)
        .Field("IsFillCenter", &ImageLayout::IsFillCenter)
        .Field("FillAmount", &ImageLayout::FillAmount)
        .Field("IsClockwise", &ImageLayout::IsClockwise)
        .Field("FillOrigin", &ImageLayout::FillOrigin);
}

void ImageLayout::GenerateSprite(const Ptr<Sprite>& rSprite) {
    if (!rSprite)
        return;
    // The builders only append, so without this each rebuild would add to the quads of the last
    // one.
    VertexElement.Clear();
    switch (ImageType) {
    case Type::Sliced: return GenerateSlicedSprite(*rSprite);
    case Type::Tiled: return GenerateTiledSprite(*rSprite);
    case Type::Filled: return GenerateFilledSprite(*rSprite);
    default: return GenerateSimpleSprite(*rSprite);
    }
}

void ImageLayout::CalcAspect(const Sprite& rSprite, bool bShouldPreserveAspect) {
    const Vec2 size = rSprite.Area().Size;
    // A sprite without a size has no proportions: 0 / 0 would put NaN into Width.
    if (!bShouldPreserveAspect || size == Vec2(0))
        return;
    // A 200 by 100 sprite has a ratio of 2. A layout of 100 by 100 is too tall for it and becomes
    // 100 by 50; one of 300 by 100 is too wide and becomes 200 by 100.
    const float ratio = size.x / size.y;
    if (ratio > Width / Height)
        Height = 1 / ratio * Width;
    else
        Width = ratio * Height;
}

void ImageLayout::GenerateSimpleSprite(const Sprite& rSprite) {
    // Goes before AddPart, which reads the Width and Height that this may change.
    CalcAspect(rSprite, IsPreserveAspect);
    AddPart(rSprite, Vec2(0), Vec2(1));
}

void ImageLayout::GenerateSlicedSprite(const Sprite& rSprite) {
    // A sprite without borders becomes one plain quad, so IsFillCenter has no effect on it, while
    // IsPreserveAspect does.
    if (!rSprite.HasBorder())
        return GenerateSimpleSprite(rSprite);
    const std::array columns = Slices(rSprite, 0, Width);
    const std::array rows = Slices(rSprite, 1, Height);
    // Comparing addresses finds the crossing of the middle column and middle row, whatever the
    // spans hold. Leaving it out makes eight quads instead of nine.
    for (const Span& x : columns)
        for (const Span& y : rows)
            if (IsFillCenter || &x != &columns[1] || &y != &rows[1])
                AddQuad({x.From, y.From}, {x.To, y.To}, {x.UvFrom, y.UvFrom}, {x.UvTo, y.UvTo});
}

// Works from the inside out: the middle, the edges, then the corners. The method can be const
// because VertexElement takes new vertices through a const object.
void ImageLayout::GenerateTiledSprite(const Sprite& rSprite) const {
    const std::array columns = Slices(rSprite, 0, Width);
    const std::array rows = Slices(rSprite, 1, Height);
    const auto add = [this](const Span& rX, const Span& rY) {
        AddQuad({rX.From, rY.From}, {rX.To, rY.To}, {rX.UvFrom, rY.UvFrom}, {rX.UvTo, rY.UvTo});
    };
    const auto addBothSides = [&](const Span& rY) {
        add(columns[0], rY);
        add(columns[2], rY);
    };

    if (IsFillCenter)
        ForEachTile(rSprite, 1, rows[1],
                    [&](const Span& rY) { ForEachTile(rSprite, 0, columns[1], [&](const Span& rX) { add(rX, rY); }); });
    // Without borders there are no edges or corners to add, so with IsFillCenter off as well the
    // layout stays empty.
    if (!rSprite.HasBorder())
        return;
    // Edges repeat only along their length: the left and right ones up the middle rows, the bottom
    // and top ones across the middle columns.
    ForEachTile(rSprite, 1, rows[1], addBothSides);
    ForEachTile(rSprite, 0, columns[1], [&](const Span& rX) {
        add(rX, rows[0]);
        add(rX, rows[2]);
    });
    // Corners are drawn once each, at the size of the borders.
    addBothSides(rows[0]);
    addBothSides(rows[2]);
}

void ImageLayout::AddQuad(Vec2 rPosMin, Vec2 rPosMax, Vec2 rUvMin, Vec2 rUvMax) const {
    AddQuad(CornersOf(rPosMin, rPosMax), CornersOf(rUvMin, rUvMax));
}

void ImageLayout::AddQuad(const Corners& rXy, const Corners& rUv) const {
    // Read before the vertices are added, as it marks where this quad's four begin.
    const int first = VertexElement.VertexCount();
    const Color32 tint{Truncated(Color.R), Truncated(Color.G), Truncated(Color.B), Truncated(Color.A)};
    for (size_t corner = 0; corner < rXy.size(); ++corner)
        VertexElement.AddVert(Vec3(rXy[corner], 0), tint, rUv[corner]);
    VertexElement.AddQuadTriangles(first);
}

} // namespace Orvane::Framework
