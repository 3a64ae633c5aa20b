#pragma once

#include "engine/render/Sprite.h"
#include "framework/graphics/VertexElement.h"

#include <array>

namespace Orvane::Framework {

/// Lays a sprite out as a flat mesh from (0, 0) to (Width, Height), in the sprite's own pixels. Borders keep their
/// size even where they do not fit.
class ImageLayout {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    /// Clockwise from the bottom left.
    using Corners = std::array<Vec2, 4>;

    static void Describe(TypeBuilder<ImageLayout>& rType);

    /// Refills VertexElement; without a sprite that keeps what it holds.
    void GenerateSprite(const Ptr<Sprite>& rSprite);
    void SetMeshVertices(Mesh& rMesh) const { VertexElement.SetMeshVertices(rMesh); }
    void SetMeshIndices(Mesh& rMesh) const { VertexElement.SetMeshIndices(rMesh); }

    /// Shrinks Width or Height, for good, to the sprite's proportions.
    void CalcAspect(const Sprite& rSprite, bool bShouldPreserveAspect);
    /// Cuts a quad down to a sector about one of its corners; false when nothing is left.
    static bool RadialCut(Corners& rXy, Corners& rUv, float fFill, bool bInvert, int nCorner);

    float Width = 0;
    float Height = 0;
    Orvane::Color Color = Orvane::Color::White;
    Type ImageType = Type::Simple;
    FillMethod ImageFillMethod = FillMethod::Horizontal;
    /// What an author chose for each method. The layout reads only FillOrigin.
    OriginHorizontal ImageOriginHorizontal = OriginHorizontal::Left;
    OriginVertical ImageOriginVertical = OriginVertical::Bottom;
    Origin90 ImageOrigin90 = Origin90::BottomLeft;
    Origin180 ImageOrigin180 = Origin180::Bottom;
    Origin360 ImageOrigin360 = Origin360::Bottom;
    bool IsPreserveAspect = false;
    bool IsFillCenter = false;
    float FillAmount = 0;
    bool IsClockwise = false;
    /// A value of the present method's origin enumeration. For the radial ones it counts round the quad.
    int FillOrigin = 0;
    Framework::VertexElement VertexElement;

private:
    static Corners CornersOf(Vec2 rMin, Vec2 rMax) { return {rMin, {rMin.x, rMax.y}, rMax, {rMax.x, rMin.y}}; }

    void GenerateSimpleSprite(const Sprite& rSprite);
    void GenerateSlicedSprite(const Sprite& rSprite);
    void GenerateTiledSprite(const Sprite& rSprite) const;
    void GenerateFilledSprite(const Sprite& rSprite);

    void AddQuad(Vec2 rPosMin, Vec2 rPosMax, Vec2 rUvMin, Vec2 rUvMax) const;
    void AddQuad(const Corners& rXy, const Corners& rUv) const;
    /// Adds the part of the sprite between two fractions of its size; the second form cuts a sector from that part.
    void AddPart(const Sprite& rSprite, Vec2 rFrom, Vec2 rTo) const;
    void AddSector(const Sprite& rSprite, Vec2 rFrom, Vec2 rTo, float fFill, int nCorner) const;
    void AddHalves(const Sprite& rSprite, int nOrigin) const;
    void AddQuarters(const Sprite& rSprite, int nOrigin) const;
};

} // namespace Orvane::Framework
