/*
 * Draws small scenes and reads single pixels back, which tests textures, sprites, materials,
 * cameras and effects together. Show places a picture over a given area of a stage 64 units and 64
 * pixels wide. PixelAt then gives the colour on screen, with y counting up from below, while a
 * Bitmap counts its rows from the top. Tests often change the scene between two readings, so a
 * later expectation depends on all changes made before it.
 */
#include "engine/platform/LargeBlocks.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureBudget.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"

#include <random>

namespace Orvane {
namespace {

using Testing::LooksLike;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// Red and green above, blue and white below.
Bitmap Quarters() {
    // White fills all four pixels first, so the one at the lower right needs no line of its own.
    Bitmap pixels(2, 2, Color32::White);
    pixels.At(0, 0) = Color32::From(Red);
    pixels.At(1, 0) = Color32::From(Green);
    pixels.At(0, 1) = Color32::From(Blue);
    return pixels;
}

/// Red above and blue below, so large that a file of it comes up to the GPU in bands. Each pixel's shade differs a
/// little, as in art, so that the file is long enough for libpng to read it piecemeal.
Bitmap LargeHalves() {
    Bitmap pixels(1024, 1024);
    // The generator keeps its default seed, so the picture is the same in every run.
    std::minstd_rand random;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            // The remainder is 0 to 3, so a shade lies at most 3 below full and still passes for
            // plain red or blue.
            const auto shade = static_cast<std::uint8_t>(Color32::Full - random() % 4);
            pixels.At(x, y) = y < 512 ? Color32{shade, 0, 0, Color32::Full} : Color32{0, 0, shade, Color32::Full};
        }
    }
    return pixels;
}

struct DrawingTest : testing::Test, Testing::PixelStage {
    static Handle<SpriteRenderer> Show(const Ptr<Texture>& rTexture, const Rect& rArea = {{0, 0}, {64, 64}}) {
        const auto renderer = SceneObject::Create("Picture")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::make_shared<Sprite>(rTexture));
        renderer->Owner()->SetPosition({rArea.Center(), 0});
        // Bounds are read while the object still has its initial scale and after the sprite is
        // set, so dividing by them stretches a picture of any size or density to exactly the area.
        renderer->Owner()->SetLocalScale({rArea.Size / renderer->Bounds().Size, 1});
        return renderer;
    }

    static Handle<SpriteRenderer> Show(const Color& rColor, const Rect& rArea = {{0, 0}, {64, 64}}) {
        return Show(std::make_shared<Texture>(Bitmap(1, 1, Color32::From(rColor))), rArea);
    }
};

TEST_F(DrawingTest, APngStandsUprightAndFlipsAndCanBeCut) {
    const auto texture = std::make_shared<Texture>(Quarters().ToPng());
    const auto renderer = Show(texture);
    EXPECT_THAT(PixelAt(2, 60), LooksLike(Red));
    EXPECT_THAT(PixelAt(60, 60), LooksLike(Green));
    EXPECT_THAT(PixelAt(2, 2), LooksLike(Blue));

    renderer->FlipX = true;
    EXPECT_THAT(PixelAt(2, 60), LooksLike(Green));

    texture->SetFilter(FilterMode::Point);
    // The rectangle counts from below, so it picks the blue pixel. The scale was chosen for two
    // pixels across 64 units, so one now covers 32, from 16 to 48: blue at 45, background at 50.
    renderer->SetSprite(std::make_shared<Sprite>(texture, Rect{{0, 0}, {1, 1}}));
    EXPECT_THAT(PixelAt(45, 45), LooksLike(Blue));
    EXPECT_THAT(PixelAt(50, 50), LooksLike(Color::Black));
}

TEST_F(DrawingTest, AFileThatComesUpInBandsStandsUprightAndIsOpaqueOnlyIfEveryBandIs) {
    Bitmap halves = LargeHalves();
    ASSERT_GE(halves.Pixels().size_bytes(), LargeBlocks::Smallest) << "a smaller picture is decoded whole";
    const auto texture = std::make_shared<Texture>(halves.ToPng());
    Show(texture);
    EXPECT_THAT(PixelAt(32, 60), LooksLike(Red));
    EXPECT_THAT(PixelAt(32, 4), LooksLike(Blue));
    EXPECT_TRUE(texture->Upload().IsOpaque());

    // Row 512 is in the middle of 1024, so the bands at both ends remain opaque. Judging by the
    // first or last band alone would give the wrong answer.
    halves.At(5, 512) = {};
    EXPECT_FALSE(std::make_shared<Texture>(halves.ToPng())->Upload().IsOpaque()) << "a clear pixel in a middle band";
}

TEST_F(DrawingTest, OverItsBudgetTheLongestUndrawnTexturesLeaveTheGpuAndComeBackWhole) {
    const auto fromFile = [] { return std::make_shared<Texture>(Quarters().ToPng()); };
    const Ptr<Texture> oldest = fromFile(), paintedOver = fromFile(), recent = fromFile(), latest = fromFile();
    // From here on the texture differs from the file it was made from.
    paintedOver->Write({0, 0}, Bitmap(2, 2, Color32::From(Green)));
    // Leaves room for two textures of this size.
    TextureBudget budget(2 * Quarters().Pixels().size() * sizeof(Color32));
    const auto drawFrame = [&](const std::vector<Ptr<Texture>>& rTextures) {
        for (const Ptr<Texture>& texture : rTextures) {
            texture->Upload();
            budget.NoteDrawn(texture);
        }
        budget.EndFrame();
    };

    // Three textures are one too many, but all were drawn in the frame that just ended, so none
    // may leave.
    drawFrame({oldest, paintedOver, recent});
    EXPECT_TRUE(oldest->IsOnGpu()) << "it was needed in this frame";
    // Now four compete for two places. The newest and the most recently noted of the earlier three
    // stay, and the oldest goes.
    drawFrame({latest});
    EXPECT_FALSE(oldest->IsOnGpu());
    EXPECT_TRUE(recent->IsOnGpu());

    Show(oldest);
    EXPECT_THAT(PixelAt(2, 60), LooksLike(Red));
    Show(paintedOver);
    // Restoring this texture from its file alone would show red here and lose what was written
    // over it.
    EXPECT_THAT(PixelAt(2, 60), LooksLike(Green));
}

TEST_F(DrawingTest, SortingOrderComesBeforeTheSortAxis) {
    // The two overlap between 24 and 40, so the pixel at 32 shows whichever is drawn last. Without
    // a sort axis that is the one created later.
    const auto low = Show(Red, {{0, 0}, {64, 40}});
    const auto high = Show(Green, {{0, 24}, {64, 40}});
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Green));
    // Along this axis the picture whose centre is higher is drawn first: green at 44, then red at
    // 20 over it.
    GetCamera()->SortAxis = {0, 1, 0};
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Red));
    high->SortingOrder = 1;
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Green));
    high->SetEnabled(false);
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Red));
}

TEST_F(DrawingTest, ASortingGroupDrawsItsPicturesTogetherWhereItsFootStands) {
    GetCamera()->SortAxis = {0, 1, 0};
    // A body 40 high standing at that height, with a badge of higher order on it.
    const auto figure = [](const Color& rBody, const Color& rBadge, float fFoot) {
        const Handle<SceneObject> root = SceneObject::Create("Figure");
        root->AddComponent<SortingGroup>()->Foot = {0, fFoot, 0};
        const Handle<SpriteRenderer> body = Show(rBody, {{0, fFoot}, {64, 40}});
        const Handle<SpriteRenderer> badge = Show(rBadge, {{16, fFoot + 8}, {32, 8}});
        // Keep::World leaves the pictures where Show put them.
        body->Owner()->SetParent(root, Keep::World);
        badge->Owner()->SetParent(root, Keep::World);
        // The order counts within the figure only. Compared across figures, it would lift the rear
        // badge over the front body.
        badge->SortingOrder = 1;
        return root;
    };
    figure(Red, Blue, 24);
    const Handle<SceneObject> front = figure(Green, Color::White, 0);
    // The rear badge covers 32 to 40 and the front body 0 to 40, so both reach this pixel.
    EXPECT_THAT(PixelAt(32, 36), LooksLike(Green)) << "the figure in front covers the badge of the one behind";
    EXPECT_THAT(PixelAt(32, 50), LooksLike(Red));
    EXPECT_THAT(PixelAt(32, 12), LooksLike(Color::White));

    // Moves only the point used for sorting, not the pictures. At 40 the green figure stands above
    // the red one's 24 and so goes behind it.
    front->GetComponent<SortingGroup>()->Foot = {0, 40, 0};
    EXPECT_THAT(PixelAt(32, 36), LooksLike(Blue));
    EXPECT_THAT(PixelAt(32, 30), LooksLike(Red));
    EXPECT_THAT(PixelAt(32, 12), LooksLike(Color::White));
}

TEST_F(DrawingTest, AlphaBlendsAndLeavesNoDarkFringe) {
    GetCamera()->BackgroundColor = Color::White;
    Bitmap fading(2, 1);
    // One pixel is white and the other stays clear, so the middle of the stretched picture is a
    // blend of both. Mixing in the clear pixel's black would give about 0.5 × 0.5 + 0.5 = 0.75, a
    // grey fringe on the white background.
    fading.At(0, 0) = Color32::White;
    Show(std::make_shared<Texture>(fading));
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Color::White));

    Show(Red)->Tint = Color::White.WithAlpha(0.5f);
    // Half red over white: red stays at 1, and the other channels keep half of the white.
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Color{1, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, ThinLinesOfDenseArtSurviveASmallWindow) {
    Bitmap stripes(250, 250, Color32::From(Color::Black));
    for (int y = 0; y < stripes.Height(); ++y)
        for (int x = 0; x < stripes.Width(); x += 2)
            stripes.At(x, y) = Color32::White;
    // 250 columns shrink to 64 pixels, nearly four for each, so a sample of one or two columns
    // could come out black, white or anything between. Only averaging over the whole pixel gives
    // an even grey.
    Show(std::make_shared<Texture>(stripes, 1.5f));
    for (const int x : {10, 21, 32, 47})
        EXPECT_THAT(PixelAt(x, 32), LooksLike(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, TheGreyMaterialFollowsItsKeyword) {
    const auto grey = std::make_shared<Material>(Shader::Find("UI/Default_Gray"));
    Show(Green)->Look = grey;
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Green));
    // The sprite shares this material, so the keyword takes effect without assigning it again.
    grey->SetKeyword("UI_GRAY", true);
    // Pure green turns into its share of the brightness, the same in all three channels.
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Color{0.587f, 0.587f, 0.587f}));
}

TEST_F(DrawingTest, TheSilhouetteMaterialFillsThePictureWithItsTint) {
    Bitmap shape = Quarters();
    // Clears the lower right quarter, because the texture's alpha still has to shape the
    // silhouette while its colours are ignored.
    shape.At(1, 1) = Color32::From(Color::Clear);
    const auto texture = std::make_shared<Texture>(shape);
    texture->SetFilter(FilterMode::Point);
    const auto sprite = Show(texture);
    sprite->Look = std::make_shared<Material>(Shader::Find(Shader::SilhouetteName));
    sprite->Tint = Blue;
    EXPECT_THAT(PixelAt(2, 60), LooksLike(Blue)) << "red in the texture";
    EXPECT_THAT(PixelAt(60, 60), LooksLike(Blue)) << "green in the texture";
    EXPECT_THAT(PixelAt(60, 2), LooksLike(Color::Black)) << "clear in the texture";
}

TEST_F(DrawingTest, AMeshTakesItsMaterialsTextureAndColour) {
    const auto renderer = SceneObject::Create("Mesh")->AddComponent<MeshRenderer>();
    renderer->Shape = std::make_shared<Mesh>();
    renderer->Shape->AddQuad({{0, 0}, {64, 64}}, {{0, 0}, {1, 1}});
    renderer->Look = std::make_shared<Material>();
    renderer->Look->SetColor("_Color", {1, 0.5f, 0});
    // Without a texture the material's colour appears unchanged.
    EXPECT_THAT(PixelAt(60, 60), LooksLike(Color{1, 0.5f, 0}));
    renderer->Look->SetTexture("_MainTex", std::make_shared<Texture>(Quarters()));
    // Texture and colour are multiplied: green (0, 1, 0) times (1, 0.5, 0) is (0, 0.5, 0).
    EXPECT_THAT(PixelAt(60, 60), LooksLike(Color{0, 0.5f, 0}));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInTheirViewportsByDepth) {
    Show(Red)->Owner()->SetLayer(Layer::UI);
    const auto inset = GetCamera()->Owner()->Clone()->GetComponent<Camera>();
    // The lower right quarter of the screen, which is pixels 32 to 64 across and 0 to 32 up.
    inset->Viewport = {{0.5f, 0}, {0.5f, 0.5f}};
    // The red picture is on the UI layer, so this camera does not see it and shows just its own
    // background.
    inset->Layers = {"Default"};
    inset->BackgroundColor = Blue;
    EXPECT_THAT(PixelAt(48, 16), LooksLike(Blue));
    EXPECT_THAT(PixelAt(48, 48), LooksLike(Red));
    // The camera fits 64 units into 32 pixels starting at (32, 0), so x = 64 lands at 32 + 64 / 2
    // = 64 and y = 32 at 16. The way back doubles the distance from the corner: (40 - 32) × 2 =
    // 16.
    EXPECT_EQ(inset->WorldToScreen({64, 32, 0}), Vec2(64, 16));
    EXPECT_EQ(inset->ScreenToWorld({40, 8}), Vec3(16, 16, 0));

    // A lower depth draws earlier, so the main camera now paints over the inset.
    inset->Depth = -1;
    EXPECT_THAT(PixelAt(48, 16), LooksLike(Red));
    GetCamera()->SetEnabled(false);
    // This pixel lies above the inset's viewport, and no enabled camera draws there any more.
    EXPECT_THAT(PixelAt(48, 48), LooksLike(Color::Black));
}

/// Shrinks the picture with its channels swapped, then adds a grey.
struct TwoPassEffect : Component, ImageEffect {
    void OnRenderImage(RenderTexture& rSource, RenderTexture& rDestination) override {
        Material material(Shader::Find("TwoPass"));
        material.SetFloat("_Grey", 0.25f);
        // The pointer has to be held until the second pass has read the texture; once let go, it
        // may be handed to the next caller.
        const Ptr<RenderTexture> small = Graphics::Temporary(16, 16);
        Graphics::Blit(rSource, *small, material, 0);
        Graphics::Blit(*small, rDestination, material, 1);
    }
};

TEST_F(DrawingTest, AnImageEffectReworksThePictureWhileEnabled) {
    // Registered before the first picture is drawn, as the effect looks the program up by name
    // while rendering. The sources use _MainTex and vUv without declaring them, so the engine has
    // to supply both.
    Shader::Register("TwoPass",
                     {"void main() { gl_FragColor = texture2D(_MainTex, vUv).bgra; }",
                      "uniform float _Grey; void main() { gl_FragColor = texture2D(_MainTex, vUv) + _Grey; }"});
    Show(std::make_shared<Texture>(Quarters()));
    const auto effect = GetCamera()->Owner()->AddComponent<TwoPassEffect>();
    // Red (1, 0, 0) becomes (0, 0, 1) in the first pass. The second adds 0.25 to each channel, and
    // blue is cut off at 1.
    EXPECT_THAT(PixelAt(2, 60), LooksLike(Color{0.25f, 0.25f, 1}));
    EXPECT_THAT(PixelAt(2, 2), LooksLike(Color{1, 0.25f, 0.25f}));
    effect->SetEnabled(false);
    EXPECT_THAT(PixelAt(2, 60), LooksLike(Red));
}

TEST_F(DrawingTest, ATemporaryTextureIsReusedOnlyOnceLetGo) {
    Ptr<RenderTexture> first = Graphics::Temporary(8, 8);
    const Ptr<RenderTexture> second = Graphics::Temporary(8, 8);
    EXPECT_NE(first, second);
    // Only a weak pointer remains, so from here on nothing but the engine's own store keeps the
    // texture alive.
    const std::weak_ptr<RenderTexture> released = std::exchange(first, nullptr);
    Screenshot();
    const RenderTexture* third = Graphics::Temporary(8, 8).get();
    EXPECT_EQ(third, released.lock().get());
    Screenshot();
    Screenshot();
    // Those were frames in which nobody asked for the texture, so it was freed and not kept for
    // good.
    EXPECT_TRUE(released.expired());
}

TEST_F(DrawingTest, WhatCannotBeDrawnIsReportedAndTheRestIsDrawn) {
    Bytes png = LargeHalves().ToPng();
    // The half that is left still begins like a valid PNG, so creating the texture works and the
    // damage comes to light only when it is decoded for drawing.
    png.resize(png.size() / 2);
    Show(Green);
    Show(std::make_shared<Texture>(png));
    // The upper bands are red, so red here would mean that a partly loaded picture was shown.
    EXPECT_THAT(PixelAt(32, 60), LooksLike(Green)) << "the bands that came up before the damage are left out too";
    EXPECT_THAT(PixelAt(32, 4), LooksLike(Green));
    EXPECT_TRUE(Testing::TookErrors("Bad PNG"));

    Show(Red);
    Shader::Register("Broken", {"not a program"});
    Show(Green)->Look = std::make_shared<Material>(Shader::Find("Broken"));
    // The green picture is on top, but its material cannot draw, so the red one below stays
    // visible.
    EXPECT_THAT(PixelAt(32, 32), LooksLike(Red));
    EXPECT_TRUE(Testing::TookErrors("does not compile"));
    // Data of no known format is refused when the texture is created, unlike the damaged PNG
    // above.
    EXPECT_THROW(Texture(ToBytes("no picture")), FormatError);
}

TEST_F(DrawingTest, ManySpritesOfTwoTexturesTakeTwoDrawCalls) {
    const Ptr<Texture> textures[] = {std::make_shared<Texture>(Quarters()), std::make_shared<Texture>(Quarters())};
    // The sprites are 7 wide in cells of 8, so none overlap. Textures alternate from column to
    // column, yet each sprite can join the batch of its own texture.
    for (int index = 0; index < 64; ++index)
        Show(textures[index % 2], {Vec2(index % 8, index / 8) * 8.0f, {7, 7}});
    Screenshot();
    EXPECT_EQ(Graphics::DrawCalls(), 2);
}

TEST(SpriteTest, DensityChangesSharpnessButNotSize) {
    const auto texture = std::make_shared<Texture>(Bitmap(512, 256), 2);
    const Sprite sprite(texture, {{256, 0}, {256, 128}}, {0.5f, 0}, {32, 16, 32, 16});
    // At density 2 the cut of 256 by 128 pixels measures 128 by 64, and the border is halved as
    // well.
    EXPECT_EQ(sprite.NativeSize(), Vec2(128, 64));
    EXPECT_EQ(sprite.NativeBorder(), Vec4(16, 8, 16, 8));
    // The pivot is at the middle of the lower edge, so the area reaches 0.5 to either side and
    // starts at 0 in height.
    EXPECT_EQ(sprite.Bounds(), (Rect{{-0.5f, 0}, {1, 0.5f}}));
    // Texture coordinates use the real pixels: (256 + 32) / 512 = 0.5625 and 16 / 256 = 0.0625 for
    // the corner, (256 - 64) / 512 = 0.375 and (128 - 32) / 256 = 0.375 for the size.
    EXPECT_EQ(sprite.InnerUv(), (Rect{{0.5625f, 0.0625f}, {0.375f, 0.375f}}));
}

} // namespace
} // namespace Orvane
