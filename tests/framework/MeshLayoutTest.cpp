/*
 * Checks the meshes an image layout builds under its different image types, then the same shapes
 * as drawn pixels, a text mesh and the limits on reflected font sizes. The layout tests need no
 * scene: one helper makes a 100 x 100 layout and another generates its mesh and returns the
 * corners. The pixel tests share a stage and a 64 x 64 image whose mesh has to be rebuilt after a
 * layout change. The test sprite is coloured by region, so a pixel's colour tells which part of it
 * landed there.
 */
#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "framework/FrameworkTypes.h"
#include "framework/graphics/Image3DRenderer.h"
#include "framework/graphics/Text3DRenderer.h"
#include "tests/support/Pixels.h"

namespace Orvane::Framework {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Method = ImageLayout::FillMethod;

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

/// 16 x 16 pixels: a red rim of 4 round a middle whose left half is white and whose right half is blue.
Ptr<Sprite> Framed(float fBorder) {
    Bitmap pixels(16, 16, Color32::From(Red));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            pixels.At(x, y) = Color32::From(x < 8 ? Color::White : Blue);
    return std::make_shared<Sprite>(std::make_shared<Texture>(pixels), Rect{{0, 0}, {16, 16}}, Vec2(0), Vec4(fBorder));
}

// Returns the corners four to a quad, without depth. Rounding lets a cut at 41.42 be compared
// exactly with 41.
std::vector<Vec2> Outline(ImageLayout& rLayout, const Ptr<Sprite>& rSprite = Framed(0)) {
    rLayout.GenerateSprite(rSprite);
    std::vector<Vec2> points;
    for (const Vec3& vertex : *rLayout.VertexElement.Vertices)
        points.emplace_back(glm::round(Vec2(vertex)));
    return points;
}

ImageLayout Square(ImageLayout::Type nType) {
    ImageLayout layout;
    layout.Width = layout.Height = 100;
    layout.ImageType = nType;
    return layout;
}

TEST(ImageLayout, ASimpleSpriteIsOneQuadThatMayKeepItsProportions) {
    ImageLayout layout = Square(ImageLayout::Type::Sliced);
    layout.IsPreserveAspect = true;
    // Channels are clamped and then truncated, not rounded: 0.999 * 255 = 254.7 gives 254, while 2
    // gives 255 and -1 gives 0.
    layout.Color = {0.999f, 2, -1, 1};
    // Without a border even a sliced sprite is a single quad. Its ratio of 200 : 100 turns a width
    // of 100 into a height of 50, which is also written back to the layout.
    EXPECT_THAT(Outline(layout, std::make_shared<Sprite>(std::make_shared<Texture>(200, 100))),
                ElementsAre(Vec2(0, 0), Vec2(0, 50), Vec2(100, 50), Vec2(100, 0)));
    EXPECT_THAT(*layout.VertexElement.Indices, ElementsAre(0, 1, 2, 2, 3, 0));
    EXPECT_EQ(layout.VertexElement.Colors->front(), (Color32{254, 255, 0, 255}));
    EXPECT_EQ(layout.Height, 50);
}

TEST(ImageLayout, SlicesGoColumnByColumnAndMayLeaveTheMiddleOut) {
    ImageLayout layout = Square(ImageLayout::Type::Sliced);
    const std::vector<Vec2> corners = Outline(layout, Framed(4));
    std::vector<Vec2> bottomLefts;
    // Each quad starts with its bottom left corner. Borders of 4 cut both axes at 0, 4, 96 and
    // 100, which makes nine cells; {4, 4} is absent because the centre is left open by default.
    for (std::size_t first = 0; first < corners.size(); first += 4)
        bottomLefts.push_back(corners[first]);
    EXPECT_EQ(bottomLefts, (std::vector<Vec2>{{0, 0}, {0, 4}, {0, 96}, {4, 0}, {4, 96}, {96, 0}, {96, 4}, {96, 96}}));
}

TEST(ImageLayout, TilesAreCutAtTheEndAndOversizedBordersStillEnd) {
    ImageLayout layout = Square(ImageLayout::Type::Tiled);
    layout.Width = 40;
    layout.Height = 16;
    EXPECT_TRUE(Outline(layout).empty());
    layout.IsFillCenter = true;
    // 40 / 16 = 2.5 takes three tiles, the last only 8 wide. Its bottom right corner comes last,
    // so the final u is 8 / 16 = 0.5.
    EXPECT_EQ(Outline(layout).size(), 12U);
    EXPECT_EQ(layout.VertexElement.UVs->back(), Vec2(0.5f, 0));

    // Two borders of 12 leave 16 - 24 = -8 pixels for the middle tile, a step that could never
    // reach the far edge. One quad for each of the 3 x 3 cells is expected instead.
    layout.Height = 40;
    EXPECT_EQ(Outline(layout, Framed(12)).size(), 9U * 4);
}

TEST(ImageLayout, FillsCutTheQuadFromTheirOrigin) {
    struct Case {
        Method Fill;
        int Origin;
        float Amount;
        bool IsClockwise;
        std::vector<Vec2> Expected;
    };
    // A quarter of 90 degrees is 22.5, and 100 * tan(22.5) = 41.4 puts the cut at 41; such a wedge
    // is a triangle, so its quad repeats a corner. Origins wrap round by four: -4 acts as 0 and
    // 401 as 1. An amount of 0.0005 and the method value 5 both give an empty mesh.
    const Case cases[] = {
        {Method::Horizontal, 0, 0.0005f, false, {}},
        {Method::Horizontal, 1, 0.25f, false, {{75, 0}, {75, 100}, {100, 100}, {100, 0}}},
        {Method::Radial360, 2, 1, false, {{0, 0}, {0, 100}, {100, 100}, {100, 0}}},
        {Method::Radial90, 0, 0.25f, false, {{0, 0}, {100, 41}, {100, 41}, {100, 0}}},
        {Method::Radial90, 0, 0.25f, true, {{0, 0}, {0, 100}, {41, 100}, {41, 100}}},
        {Method::Radial90, 1, 0.25f, false, {{0, 0}, {0, 100}, {41, 0}, {41, 0}}},
        {Method::Radial90, -4, 0.25f, false, {{0, 0}, {100, 41}, {100, 41}, {100, 0}}},
        {Method::Radial90, 401, 0.25f, false, {{0, 0}, {0, 100}, {41, 0}, {41, 0}}},
        {Method::Radial180, 0, 0.5f, true, {{0, 0}, {0, 100}, {50, 100}, {50, 0}}},
        {Method::Radial180, 1, 0.5f, true, {{0, 50}, {0, 100}, {100, 100}, {100, 50}}},
        {static_cast<Method>(5), 0, 0.5f, true, {}},
    };
    for (const auto& [fill, origin, amount, isClockwise, expected] : cases) {
        ImageLayout layout = Square(ImageLayout::Type::Filled);
        layout.ImageFillMethod = fill;
        layout.FillOrigin = origin;
        layout.FillAmount = amount;
        layout.IsClockwise = isClockwise;
        EXPECT_EQ(Outline(layout), expected) << static_cast<int>(fill) << " from " << origin;
    }
}

class MeshRenderers : public testing::Test {
protected:
    MeshRenderers() {
        mImage->Mat = std::make_shared<Material>();
        mImage->Sprite = Framed(4);
        mImage->ImageLayout.Width = mImage->ImageLayout.Height = 64;
        mImage->ImageLayout.IsFillCenter = true;
    }

    void Show(ImageLayout::Type nType) const {
        mImage->ImageLayout.ImageType = nType;
        mImage->RebuildSprite();
    }

    PixelStage mStage;
    Handle<Image3DRenderer> mImage = SceneObject::Create("Image")->AddComponent<Image3DRenderer>();
};

TEST_F(MeshRenderers, ASlicedSpriteKeepsItsRimAndATiledOneRepeatsItsMiddle) {
    Show(ImageLayout::Type::Sliced);
    EXPECT_THAT(mStage.PixelAt(2, 32), LooksLike(Red));
    EXPECT_THAT(mStage.PixelAt(18, 32), LooksLike(Color::White));
    EXPECT_THAT(mStage.PixelAt(46, 32), LooksLike(Blue));

    // The 8 unit middle now repeats from x = 4, white then blue: (18 - 4) % 8 = 6 is blue and (46
    // - 4) % 8 = 2 is white, the reverse of the stretched image.
    Show(ImageLayout::Type::Tiled);
    EXPECT_THAT(mStage.PixelAt(61, 32), LooksLike(Red));
    EXPECT_THAT(mStage.PixelAt(18, 32), LooksLike(Blue));
    EXPECT_THAT(mStage.PixelAt(46, 32), LooksLike(Color::White));

    mImage->ImageLayout.IsFillCenter = false;
    Show(ImageLayout::Type::Sliced);
    EXPECT_THAT(mStage.PixelAt(32, 32), LooksLike(Color::Black));
}

TEST_F(MeshRenderers, ADialFillsRoundFromTheTop) {
    mImage->ImageColor = Red;
    mImage->ImageLayout.ImageFillMethod = Method::Radial360;
    mImage->ImageLayout.IsClockwise = true;
    // This is 135 degrees clockwise from the top. Round the centre (32, 32), with y upwards, the
    // four probes lie at about 45, 113, 164 and 315 degrees, so only the first two are covered.
    mImage->ImageLayout.FillAmount = 0.375f;
    mImage->SetSpriteFillOrgin(static_cast<int>(ImageLayout::Origin360::Top));
    Show(ImageLayout::Type::Filled);

    EXPECT_THAT(mStage.PixelAt(56, 56), LooksLike(Red));
    EXPECT_THAT(mStage.PixelAt(60, 20), LooksLike(Red));
    EXPECT_THAT(mStage.PixelAt(40, 4), LooksLike(Color::Black));
    EXPECT_THAT(mStage.PixelAt(8, 56), LooksLike(Color::Black));
}

TEST_F(MeshRenderers, ATextDrawsItsGlyphsAndFollowsItsFontToANewTexture) {
    const Handle<Text3DRenderer> text = SceneObject::Create("Text")->AddComponent<Text3DRenderer>();
    text->Mat = std::make_shared<Material>();
    TextLayout& layout = *text->TextLayout;
    layout.Text = "II";
    layout.Extents = Vec2(64);
    layout.FontColor = Blue;
    layout.FontData = {.font = Font::Default(), .fontSize = 48};
    text->RebuildText();
    EXPECT_THAT(*layout.VertexElement.Indices, ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
    // Corners 0 and 2 are opposite, so their midpoint is the centre of the first letter.
    const Vec3 stem = ((*layout.VertexElement.Vertices)[0] + (*layout.VertexElement.Vertices)[2]) / 2.0f;
    const auto stemPixel = [&] { return mStage.PixelAt(static_cast<int>(stem.x), static_cast<int>(stem.y)); };
    EXPECT_THAT(stemPixel(), LooksLike(Blue));

    // The mesh takes up the new colour only when rebuilt, so the colour shows which notice was
    // acted on: one about another font changes nothing, one about the text's own font turns it
    // red.
    layout.FontColor = Red;
    Font::TextureRebuilt().Invoke(Font({"other.ttf"}));
    EXPECT_THAT(stemPixel(), LooksLike(Blue));
    Font::Default()->RebuildTexture();
    Font::TextureRebuilt().Invoke(*Font::Default());
    EXPECT_THAT(stemPixel(), LooksLike(Red));
}

TEST(FontData, SizesFromContentAreClamped) {
    RegisterFrameworkTypes();
    FontData data;
    // The limits apply to the reflected write itself: 500 is stored as 300 and -5 as 0.
    TypeOf<FontData>().FindData("fontSize")->Set(Instance::Of(data), Value(500));
    TypeOf<FontData>().FindData("minSize")->Set(Instance::Of(data), Value(-5));
    EXPECT_EQ(std::pair(data.fontSize, data.minSize), std::pair(300, 0));
}

} // namespace
} // namespace Orvane::Framework
