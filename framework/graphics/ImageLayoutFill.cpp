/*
 * Builds the quads of a sprite that is shown only up to FillAmount. Straight fills shorten a
 * single quad along one axis. Radial fills cut quads down to sectors: the 180 and 360 methods
 * split the sprite into halves or quarters, which fill up one after another. RadialCut turns a
 * fill into an angle and makes the same cut in positions and texture coordinates, so the picture
 * is uncovered without being distorted.
 */
#include "framework/graphics/ImageLayout.h"

#include <numbers>

namespace Orvane::Framework {
namespace {

constexpr int CornerCount = 4;
constexpr float LeastFill = 0.001f;
constexpr float WholeFill = 0.999f;

// The remainder of a negative number is negative or zero in C++, so a second one brings the result
// into 0..3: -1 gives 3, and 6 gives 2.
int AsCorner(int nNumber) {
    return (nNumber % CornerCount + CornerCount) % CornerCount;
}

/// Moves the corners onto the ray of that cosine and sine from nCorner, keeping one side of the ray.
void CutAlongRay(ImageLayout::Corners& rPoints, Vec2 rRay, bool bInvert, int nCorner) {
    const Vec2 centre = rPoints[nCorner];
    Vec2& opposite = rPoints[AsCorner(nCorner + 2)];
    // The neighbours of the centre: the one that lies sideways from it, and the one above or below.
    Vec2& sideways = rPoints[AsCorner(nCorner + (nCorner % 2 == 1 ? 1 : 3))];
    Vec2& upright = rPoints[AsCorner(nCorner + (nCorner % 2 == 1 ? 3 : 1))];
    // Dividing by the larger part makes it 1, which puts the point on the quad's far edge. A ray
    // at 30 degrees, about (0.87, 0.5), leaves at the full width and 0.58 of the height.
    const Vec2 exit = glm::mix(centre, opposite, rRay / std::max(rRay.x, rRay.y));

    // Inverted, the part between the ray and the upright neighbour is kept; otherwise the part
    // between the ray and the sideways one. When the ray leaves before reaching the opposite
    // corner, that corner moves to the exit as well, and the quad becomes a triangle with two
    // equal corners.
    if (bInvert) {
        if (rRay.y > rRay.x)
            sideways.x = opposite.x = exit.x;
        sideways.y = exit.y;
    } else {
        if (rRay.x > rRay.y)
            upright.y = opposite.y = exit.y;
        upright.x = exit.x;
    }
}

} // namespace

void ImageLayout::GenerateFilledSprite(const Sprite& rSprite) {
    if (FillAmount < LeastFill)
        return;
    CalcAspect(rSprite, IsPreserveAspect);
    Vec2 from(0);
    Vec2 to(1);
    if (ImageFillMethod == FillMethod::Horizontal || ImageFillMethod == FillMethod::Vertical) {
        const int axis = ImageFillMethod == FillMethod::Horizontal ? 0 : 1;
        // Right and Top are both 1 in their enumerations, so one test serves both axes. An amount
        // of 0.3 from there covers 0.7 to 1.
        if (FillOrigin == static_cast<int>(OriginHorizontal::Right))
            from[axis] = 1 - FillAmount;
        else
            to[axis] = FillAmount;
        AddPart(rSprite, from, to);
    } else if (FillAmount >= 1) {
        AddPart(rSprite, from, to);
    } else if (ImageFillMethod == FillMethod::Radial90) {
        // FillOrigin goes in unwrapped because RadialCut wraps its corner. The halves and quarters
        // calculate with the origin, so they get it wrapped.
        AddSector(rSprite, from, to, FillAmount, FillOrigin);
    } else if (ImageFillMethod == FillMethod::Radial180) {
        AddHalves(rSprite, AsCorner(FillOrigin));
    } else if (ImageFillMethod == FillMethod::Radial360) {
        AddQuarters(rSprite, AsCorner(FillOrigin));
    }
}

void ImageLayout::AddHalves(const Sprite& rSprite, int nOrigin) const {
    // Origins at the bottom and top split the sprite into left and right halves, the other two
    // into lower and upper ones. Both halves turn about the middle of the origin's side.
    const int axis = nOrigin % 2;
    for (int side = 0; side < 2; ++side) {
        const bool isFirstHalf = side == (nOrigin > 1 ? 1 : 0);
        Vec2 from(0);
        Vec2 to(1);
        (isFirstHalf == (axis == 0) ? to : from)[axis] = 0.5f;
        const int filledBefore = IsClockwise ? side : 1 - side;
        // Each half takes what is left after the one before it. At 0.75 the total is 1.5, so the
        // first half is whole and the second gets 0.5.
        AddSector(rSprite, from, to, FillAmount * 2 - static_cast<float>(filledBefore), side + nOrigin + 3);
    }
}

void ImageLayout::AddQuarters(const Sprite& rSprite, int nOrigin) const {
    const Corners starts = CornersOf(Vec2(0), Vec2(0.5f));
    for (int corner = 0; corner < CornerCount; ++corner) {
        const int turn = AsCorner(corner + nOrigin);
        const int filledBefore = IsClockwise ? turn : CornerCount - 1 - turn;
        // An amount of 0.6 makes 2.4 quarters: two whole ones, one of 0.4, and a last one that
        // clamps to 0 and is dropped. Corner + 2 is the quarter's corner at the sprite's centre.
        AddSector(rSprite, starts[corner], starts[corner] + 0.5f, FillAmount * 4 - static_cast<float>(filledBefore),
                  corner + 2);
    }
}

void ImageLayout::AddPart(const Sprite& rSprite, Vec2 rFrom, Vec2 rTo) const {
    const Vec2 size(Width, Height);
    AddQuad(size * rFrom, size * rTo, rSprite.OuterUv().At(rFrom), rSprite.OuterUv().At(rTo));
}

void ImageLayout::AddSector(const Sprite& rSprite, Vec2 rFrom, Vec2 rTo, float fFill, int nCorner) const {
    const Vec2 size(Width, Height);
    Corners xy = CornersOf(size * rFrom, size * rTo);
    Corners uv = CornersOf(rSprite.OuterUv().At(rFrom), rSprite.OuterUv().At(rTo));
    if (RadialCut(xy, uv, Clamp01(fFill), IsClockwise, nCorner))
        AddQuad(xy, uv);
}

bool ImageLayout::RadialCut(Corners& rXy, Corners& rUv, float fFill, bool bInvert, int nCorner) {
    if (fFill < LeastFill)
        return false;
    const int corner = AsCorner(nCorner);
    // Angles are measured from the horizontal side. That runs anticlockwise at the bottom left and
    // top right but clockwise at the other two corners, so the odd ones swap sides.
    const bool invert = bInvert != (corner % 2 == 1);
    if (!invert && fFill > WholeFill)
        return true;
    // An inverted sector is what the ray leaves over: a fill of 0.25 puts the ray at 67.5 degrees
    // and keeps the last 22.5.
    const float angle = (invert ? 1 - Clamp01(fFill) : Clamp01(fFill)) * std::numbers::pi_v<float> / 2;
    const Vec2 ray(std::cos(angle), std::sin(angle));
    CutAlongRay(rXy, ray, invert, corner);
    CutAlongRay(rUv, ray, invert, corner);
    return true;
}

} // namespace Orvane::Framework
