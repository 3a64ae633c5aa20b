#include "tools/pack/cats/CatCoverage.h"

#include "engine/render/Bitmap.h"
#include "tools/pack/art/Page.h"
#include "tools/pack/art/Rasterizer.h"

#include <algorithm>

namespace Orvane::Pack {
namespace {

/// The longest side in pixels: fine enough that a part of a few units changes the figure, coarse enough to measure
/// 250 cats in a moment.
constexpr int Side = 150;
constexpr std::uint8_t HalfOpaque = Color32::Full / 2;

bool Covers(Color32 rPixel) {
    return rPixel.A > HalfOpaque;
}

bool EdgeCovered(const Bitmap& rDrawn) {
    const int right = rDrawn.Width() - 1;
    const int bottom = rDrawn.Height() - 1;
    for (int x = 0; x <= right; ++x)
        if (Covers(rDrawn.At(x, 0)) || Covers(rDrawn.At(x, bottom)))
            return true;
    for (int y = 0; y <= bottom; ++y)
        if (Covers(rDrawn.At(0, y)) || Covers(rDrawn.At(right, y)))
            return true;
    return false;
}

} // namespace

CatCoverage CoverageOf(const ComposedSprite& rSprite) {
    SvgPicture picture = SvgPicture::Read(rSprite.Name, rSprite.Svg, rSprite.Name);
    picture.Pixels =
        glm::round(Vec2(picture.Pixels) * (Side / static_cast<float>(std::max(picture.Pixels.x, picture.Pixels.y))));
    const Bitmap drawn = Bitmap::FromPng(Rasterize(Page::Of(picture)).Png);
    const auto covered = std::ranges::count_if(drawn.Pixels(), &Covers);
    return {static_cast<double>(covered) / static_cast<double>(drawn.Pixels().size()), EdgeCovered(drawn)};
}

} // namespace Orvane::Pack
