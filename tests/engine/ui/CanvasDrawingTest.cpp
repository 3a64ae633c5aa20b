#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/ClipArea.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestCanvas.h"

namespace Orvane {
namespace {

using namespace Testing;

constexpr Color Red{1, 0, 0};

/// A canvas of 64 x 64 units, one a pixel, with a white box all over it.
class CanvasDrawing : public testing::Test {
protected:
    CanvasDrawing() {
        mCanvas.Root->GetComponent<CanvasScaler>()->ReferenceResolution = Vec2(64);
        Canvas::UpdateAll();
        mImage = mCanvas.AddBox({{0, 0}, {64, 64}})->GetComponent<Image>();
    }

    PixelStage mStage;
    TestCanvas mCanvas;
    Handle<Image> mImage;
};

TEST_F(CanvasDrawing, ChildrenLieOnTopFadedByTheirGroupAndCutByTheirClip) {
    const Handle<SceneObject> window = mCanvas.AddRect({{16, 16}, {16, 16}});
    window->AddComponent<ClipArea>();
    window->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    mCanvas.AddBox({{8, 8}, {40, 40}}, window, Red);

    EXPECT_THAT(mStage.PixelAt(31, 31), LooksLike(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(mStage.PixelAt(32, 31), LooksLike(Color::White));
    EXPECT_THAT(mStage.PixelAt(23, 31), LooksLike(Color::White));
}

TEST_F(CanvasDrawing, ASlicedSpriteKeepsItsBorderAndAFillShowsItsShare) {
    Bitmap pixels(12, 12, Color32::From(Red));
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            pixels.At(x, y) = Color32::White;
    mImage->SetSprite(
        std::make_shared<Sprite>(std::make_shared<Texture>(pixels), Rect{{0, 0}, {12, 12}}, Vec2(0.5f), Vec4(4)));
    mImage->SetImageType(ImageType::Sliced);
    EXPECT_THAT(mStage.PixelAt(2, 32), LooksLike(Red));
    EXPECT_THAT(mStage.PixelAt(14, 32), LooksLike(Color::White));
    mImage->SetImageType(ImageType::Simple);
    EXPECT_THAT(mStage.PixelAt(14, 32), LooksLike(Red));

    // Which quarters are drawn, clockwise from the top right.
    const std::tuple<FillMethod, float, std::string> cases[] = {
        {FillMethod::FromLeft, 0.5f, "--##"},   {FillMethod::FromTop, 0.5f, "#--#"},
        {FillMethod::Clockwise, 0.25f, "#---"}, {FillMethod::Anticlockwise, 0.75f, "-###"},
        {FillMethod::Clockwise, 0, "----"},
    };
    mImage->SetImageType(ImageType::Filled);
    for (const auto& [method, amount, expected] : cases) {
        mImage->SetFillMethod(method);
        mImage->SetFillAmount(amount);
        std::string drawn;
        for (const glm::ivec2 point : {glm::ivec2(48, 48), {48, 16}, {16, 16}, {16, 48}})
            drawn += mStage.PixelAt(point.x, point.y).R > 0 ? '#' : '-';
        EXPECT_EQ(drawn, expected);
    }
}

} // namespace
} // namespace Orvane
