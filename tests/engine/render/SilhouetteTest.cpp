/*
 * Checks the map of solid and empty cells that Silhouette makes of a picture, first by itself and
 * then through a SpriteRenderer. Silhouette is asked with points from 0 to 1 whose y runs upwards,
 * while the rows of a Bitmap run downwards, and the renderer is asked with points in the world.
 * One picture with an uneven pattern serves both, so that a swapped or mirrored axis shows.
 */
#include "engine/render/Silhouette.h"
#include "engine/base/Errors.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

/// Opaque in its lower left quarter, and half opaque in one pixel of its top right corner.
Bitmap CornerPicture() {
    Bitmap picture(64, 64);
    // Rows 32 to 63 are the lower half, as row 0 is the top one.
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            picture.At(x, y) = Color32::White;
    picture.At(63, 0).A = 128;
    return picture;
}

TEST(Silhouette, FindsTheSolidCellsCountedFromTheBottomLeft) {
    const Silhouette shape = Silhouette::Of(CornerPicture());
    EXPECT_TRUE(shape.IsSolidAt({0.25f, 0.25f}));
    EXPECT_FALSE(shape.IsSolidAt({0.75f, 0.25f}));
    EXPECT_FALSE(shape.IsSolidAt({0.25f, 0.75f}));
    EXPECT_TRUE(shape.IsSolidAt({0.99f, 0.99f})) << "half opaque counts";
    // The far edge still belongs to the picture, so 1 must fall into the last cell and not into
    // one past it.
    EXPECT_TRUE(shape.IsSolidAt({1, 1}));
    EXPECT_FALSE(shape.IsSolidAt({1.01f, 1})) << "outside";

    const Silhouette read = Silhouette::FromText(shape.ToText());
    for (const float x : {0.1f, 0.4f, 0.6f, 0.99f})
        for (const float y : {0.1f, 0.4f, 0.6f, 0.99f})
            EXPECT_EQ(read.IsSolidAt({x, y}), shape.IsSolidAt({x, y})) << x << ", " << y;
}

TEST(Silhouette, AnUnknownOneIsSolidInsideAndABadTextIsRefused) {
    const Silhouette unknown;
    EXPECT_TRUE(unknown.IsSolidAt({0.5f, 0.5f}));
    EXPECT_FALSE(unknown.IsSolidAt({-0.1f, 0.5f}));
    EXPECT_THROW(Silhouette::FromText("ff"), FormatError);
    // 256 characters of which only the last is no hexadecimal digit, so the whole text has to be
    // looked at.
    EXPECT_THROW(Silhouette::FromText(std::string(255, 'f') + "g"), FormatError);
    EXPECT_THROW(Silhouette::FromText(std::string(255, 'f') + "-"), FormatError);
}

TEST(Silhouette, ARendererFindsItWhereItsPictureStandsScaledAndMirrored) {
    const auto texture = std::make_shared<Texture>(CornerPicture());
    const Silhouette shape = Silhouette::Of(CornerPicture());
    const auto renderer = SceneObject::Create("Picture")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::make_shared<Sprite>(texture, Rect{Vec2(0), texture->Size()}, Vec2(0), Vec4(0), shape));
    renderer->Owner()->SetPosition({10, 20, 0});
    renderer->Zoom = 2;
    // Taken after Zoom is set, so the points below follow the scaled size: a quarter of the side
    // is 0.25 of the picture, in its solid part.
    const float side = renderer->Bounds().Size.x;
    EXPECT_TRUE(renderer->IsSolidAt({10 + side / 4, 20 + side / 4, 0}));
    EXPECT_FALSE(renderer->IsSolidAt({10 + side * 3 / 4, 20 + side / 4, 0}));
    renderer->FlipX = true;
    // Mirrored, the picture reaches to the left of the object's position, so the solid quarter now
    // lies at 10 - side / 4.
    EXPECT_TRUE(renderer->IsSolidAt({10 - side / 4, 20 + side / 4, 0}));
    EXPECT_FALSE(renderer->IsSolidAt({10 + side / 4, 20 + side / 4, 0}));
    renderer->SetSprite(nullptr);
    EXPECT_FALSE(renderer->IsSolidAt({10, 20, 0}));
}

} // namespace
} // namespace Orvane
