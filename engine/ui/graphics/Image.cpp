/*
 * Builds the mesh for a sprite or a plain colour and reports its preferred size. FillMesh first
 * finds the area the picture takes up, covers it with one quad or with nine slices, and finally
 * cuts that down to the fill amount. The helpers for area and slices read the sprite without a
 * check, so callers must make sure there is one.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/ImageFill.h"

#include <array>

namespace Orvane {

void Image::Describe(TypeBuilder<Image>& rType) {
    rType.Property("Sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("Type", &Image::GetImageType, &Image::SetImageType)
        .Property("PreserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Property("BorderScale", &Image::BorderScale, &Image::SetBorderScale)
        .Property("FillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetNativeSize() {
    if (!mSprite)
        return;
    RectTransform& rect = GetRect();
    // Brings the anchors together, so that the size delta alone makes up the size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(mSprite->NativeSize());
}

LayoutSize Image::Measure(Axis nAxis) const {
    if (!mSprite)
        return {};
    const Vec4 border = mSprite->NativeBorder() * mBorderScale;
    // The border holds the low sides in x and y and the high sides in z and w, so nAxis + 2 is the
    // opposite side. A sliced image asks only for room for its two borders, as its middle can
    // stretch.
    return {.Preferred = IsSliced() ? border[nAxis] + border[nAxis + 2] : mSprite->NativeSize()[nAxis]};
}

bool Image::IsSliced() const {
    // Needs a sprite. Filled images with a border are sliced too.
    return mType != ImageType::Simple && mSprite->HasBorder();
}

Ptr<Texture> Image::MeshTexture() const {
    return mSprite && mType != ImageType::Solid ? mSprite->GetTexture() : nullptr;
}

void Image::FillMesh(Mesh& rMesh) {
    // An empty rectangle leaves the mesh empty, and Draw then skips it.
    if (GetRect().LocalRect().IsEmpty())
        return;
    const Color32 tint = Color32::From(GetColor());
    if (mType == ImageType::Solid) {
        rMesh.AddQuad(GetRect().LocalRect(), {}, tint);
    } else if (mSprite) {
        const Rect area = PictureArea();
        if (IsSliced())
            AddSlices(rMesh, area);
        else
            rMesh.AddQuad(area, mSprite->OuterUv(), tint);
        // Cutting comes last, so a partly filled picture is cropped and not squeezed, and its
        // borders keep their shape.
        if (mType == ImageType::Filled)
            CutToFill(rMesh, area, mFillMethod, mFillAmount);
    }
}

Rect Image::PictureArea() const {
    const Rect& rect = GetRect().LocalRect();
    if (!mPreserveAspect)
        return rect;
    // The smaller factor makes the picture fit: a 50 by 50 sprite in a rectangle of 200 by 100 has
    // factors 4 and 2, and is shown at 100 by 100 in the middle.
    const Vec2 factors = rect.Size / mSprite->NativeSize();
    const Vec2 size = mSprite->NativeSize() * std::min(factors.x, factors.y);
    return {rect.Center() - size * 0.5f, size};
}

void Image::AddSlices(Mesh& rMesh, const Rect& rArea) const {
    const Vec4 border = mSprite->NativeBorder() * mBorderScale;
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // A border that does not fit shrinks on both axes alike, so that round corners stay round.
    const Vec2 room = rArea.Size / glm::max(low + high, rArea.Size);
    // Borders of 30 on each side in an area of 40 by 100 give room 40 / 60 on x and 1 on y, so all
    // borders shrink to 20. The maximum above keeps the factor at 1 or less, so borders never
    // grow.
    const float shrink = std::min(room.x, room.y);

    const Rect outer = mSprite->OuterUv();
    const Rect inner = mSprite->InnerUv();
    // Four points give the four grid lines on each axis. The texture points follow the same order,
    // so one helper cuts matching cells from both.
    const std::array points{rArea.Min, rArea.Min + low * shrink, rArea.Max() - high * shrink, rArea.Max()};
    const std::array uvs{outer.Min, inner.Min, inner.Max(), outer.Max()};
    const auto cell = [](const std::array<Vec2, 4>& rLines, size_t nColumn, size_t nRow) {
        const Vec2 min(rLines[nColumn].x, rLines[nRow].y);
        return Rect{min, Vec2(rLines[nColumn + 1].x, rLines[nRow + 1].y) - min};
    };
    // Cells without area are left out, such as the middle column when the borders meet or the edge
    // of a side without border.
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            if (const Rect slice = cell(points, column, row); !slice.IsEmpty())
                rMesh.AddQuad(slice, cell(uvs, column, row), Color32::From(GetColor()));
}

} // namespace Orvane
