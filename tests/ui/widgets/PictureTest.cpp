/*
 * Checks widgets that load pictures by name, then effects that recolour or blur what is drawn. The
 * first group works on one rectangle of the fixture's canvas and reads the reference counts of
 * asset bundles, which tell whether a widget released exactly what it loaded; loading is
 * asynchronous, so frames run between writing a name and looking. The Gradient test works on a
 * bare mesh, and DrawnEffects reads single pixels from a stage of its own.
 */
#include "framework/graphics/RapidBlurEffect.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIRoot.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/GrayGraphics.h"
#include "ui/widgets/ImageReplace.h"
#include "ui/widgets/RawImageReplace.h"

namespace Orvane::UI {
namespace {

using namespace Testing;

class PictureTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        mObject = mWorld->Canvas.AddRect({{0, 0}, {100, 100}});
    }

    // Reads the count from the picture's own bundle, whose file name is in lower case: "meadow"
    // for the sprite Meadow. Meadow is searched only to find the atlas, so the picture asked about
    // must belong to the same one.
    static int HoldsOn(const std::string& rPicture) {
        const Ptr<UIAtlas> atlas = UIAtlasManager::Instance().SearchAtlas("Meadow");
        return UIWorld::BundleEntry(fmt::format("{0}/{1}.ab", atlas->ABName, rPicture)).RefCount;
    }

    Handle<SceneObject> mObject;
};

TEST_F(PictureTest, TheLastNameWrittenWinsEvenBeforeTheWidgetHasWoken) {
    mObject->SetActive(false);
    const Handle<ImageReplace> widget = mObject->AddComponent<ImageReplace>();
    widget->IsSetNativeSize = true;
    // All names are written before a frame runs, so only the last may take effect. The widget is
    // asleep just for the first call, since it stays active afterwards.
    const auto shownAfter = [&](std::initializer_list<const char*> rNames) {
        for (const char* name : rNames)
            widget->SetSpriteName(name);
        mObject->SetActive(true);
        RunFrames(3);
        return widget->Image->GetSprite() ? widget->Image->GetSprite()->Name() : "nothing";
    };

    EXPECT_EQ(shownAfter({"fish"}), "fish");
    EXPECT_EQ(PixelsOf(mObject).Size, Vec2(40, 20));
    EXPECT_EQ(shownAfter({"never looked for", "yarn"}), "yarn");
    EXPECT_EQ(shownAfter({"fish", ""}), "nothing");
    // Names are matched with their case: "fish" exists, "Fish" does not.
    EXPECT_EQ(shownAfter({"Fish"}), "nothing");
    EXPECT_TRUE(TookErrors("not find sprite: Fish"));
}

TEST_F(PictureTest, ARawImageReleasesOnlyWhatItLoaded) {
    // This load takes a hold on meadow that belongs to the test. It must still be there, at 1,
    // after the widget has replaced the texture.
    const Ptr<Texture> borrowed = Finish(UIAtlasManager::Instance().LoadSprite("Meadow"))->Texture;
    mObject->AddComponent<RawImage>()->SetTexture(borrowed);
    const Handle<RawImageReplace> widget = mObject->AddComponent<RawImageReplace>();
    // The widget takes its first name from the texture it finds, so the RawImage has to be filled
    // before the widget is added.
    EXPECT_EQ(widget->SpriteName(), "Meadow");

    widget->SetSpriteName("Shore");
    RunFrames(3);
    EXPECT_EQ(std::pair(HoldsOn("meadow"), HoldsOn("shore")), std::pair(1, 1));

    widget->SetSpriteName("Nowhere");
    RunFrames(3);
    EXPECT_TRUE(TookErrors("not find sprite: Nowhere"));
    // The failed load still gives up the hold on Shore, from 1 to 0, although its texture stays on
    // show.
    EXPECT_EQ(std::pair(HoldsOn("meadow"), HoldsOn("shore")), std::pair(1, 0));
    EXPECT_EQ(widget->RawImage->GetTexture()->Name(), "Shore");
}

TEST_F(PictureTest, AnIconsReferenceIsGivenBackExactlyOnce) {
    UIAtlasManager& atlases = UIAtlasManager::Instance();
    const auto icons = std::make_shared<UIAtlas>();
    icons->Mode = UIAtlasMode::Icons;
    // In this atlas the bundle name is that of Meadow's own bundle, so both atlases count on the
    // same entry. The bundle holds no picture called Absent.
    icons->ABName = atlases.SearchAtlas("Meadow")->ABName + "/meadow.ab";
    icons->Sprites = {"Meadow", "Absent"};
    Finish(atlases.LoadSprite("Meadow"));
    // Placed in front, so that the search for Meadow meets this atlas before the original one.
    atlases.Atlases.insert(atlases.Atlases.begin(), icons);

    EXPECT_NE(Finish(atlases.LoadSprite("Meadow"))->Texture, nullptr);
    EXPECT_EQ(Finish(atlases.LoadSprite("Absent"))->Texture, nullptr);
    atlases.UnloadSprite("Meadow");

    // The load through the original atlas is the hold that remains. The one taken through the
    // icons was given back by UnloadSprite, and the failed Absent left none; 0 would mean that
    // something was released twice.
    EXPECT_EQ(UIWorld::BundleEntry(icons->ABName).RefCount, 1);
}

TEST(Gradient, ColoursByHeightAndCopesWithEmptyAndFlatMeshes) {
    const Handle<Gradient> gradient = SceneObject::Create("Text")->AddComponent<Gradient>();
    gradient->SetTopColor({1, 0, 0});
    gradient->SetBottomColor({0, 0, 1});
    Mesh mesh;
    // An empty mesh has no lowest or highest vertex to measure and must pass through.
    gradient->ModifyMesh(mesh);
    mesh.Vertices = {{.Position = {0, 50, 0}}};
    gradient->ModifyMesh(mesh);
    // A single vertex spans no height, so there is nothing to divide by, and it gets the bottom
    // colour.
    EXPECT_EQ(mesh.Vertices[0].Tint, (Color32{0, 0, 255, 255}));

    mesh.AddQuad({{0, 0}, {10, 100}}, {});
    gradient->ModifyMesh(mesh);
    // The quad widens the span to 0 to 100, which puts the first vertex, at 50, halfway: half of
    // 255 is cut to 127. It was pure blue before, so the colour is replaced, not multiplied.
    EXPECT_EQ(mesh.Vertices[0].Tint, (Color32{127, 0, 127, 255}));
    EXPECT_EQ(mesh.Vertices[2].Tint, (Color32{255, 0, 0, 255}));
}

/// A screen of 64 pixels whose left half is red.
class DrawnEffects : public testing::Test {
protected:
    DrawnEffects() {
        // A reference of 64 on a screen of 64 pixels makes one canvas unit one pixel. The scale is
        // applied before the box is added.
        mCanvas.Root->GetComponent<CanvasScaler>()->ReferenceResolution = Vec2(64);
        Canvas::UpdateAll();
        mBox = mCanvas.AddBox({{0, 0}, {32, 64}}, nullptr, Red);
    }

    static constexpr Color Red{1, 0, 0};
    // Declared before the canvas, so it is built first and destroyed last.
    PixelStage mStage;
    TestCanvas mCanvas;
    Handle<SceneObject> mBox;
};

TEST_F(DrawnEffects, GreyComesAndGoes) {
    const Handle<GrayGraphics> gray = mBox->AddComponent<GrayGraphics>();
    const Color32 pixel = mStage.PixelAt(10, 10);
    // Equal red and green mean that the hue is gone; being above 0 rules out plain black.
    EXPECT_TRUE(pixel.R == pixel.G && pixel.R > 0);
    gray->SetGrayDisable(true);
    EXPECT_THAT(mStage.PixelAt(10, 10), LooksLike(Red));
}

TEST_F(DrawnEffects, TheBlurSoftensAnEdgeHoweverFarThePictureIsShrunk) {
    const Handle<UIRoot> root = mCanvas.Root->AddComponent<UIRoot>();
    root->UICamera = mCanvas.View;
    root->SetCameraBlur(true);
    RunFrames();
    // This point lies 4 pixels to the right of the red half, which ends at 32. It would be black
    // without the blur, so its red has spread across the edge, and it stays below half strength.
    EXPECT_THAT(mStage.PixelAt(36, 32).R, testing::AllOf(testing::Gt(20), testing::Lt(128)));

    Framework::RapidBlurEffect::Shared().ChangeValue = 99;
    RunFrames();
    // The points lie on opposite sides of the edge, so equal colours mean that no trace of it is
    // left.
    EXPECT_EQ(mStage.PixelAt(2, 32), mStage.PixelAt(60, 32));

    root->SetCameraBlur(false);
    EXPECT_THAT(mStage.PixelAt(36, 32), LooksLike(Color::Black));
}

} // namespace
} // namespace Orvane::UI
