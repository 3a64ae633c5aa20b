/*
 * Loads packed bundles and checks what comes out of them: sprites, atlas descriptors, templates,
 * scenes and builtins. The small coroutines open a bundle and then an asset in it, and the tests
 * either run frames until they end or finish them on the spot. Loaded bundles are global state, so
 * several tests depend on which ones are loaded at that moment. The last test damages a bundle
 * byte by byte to see that each failure names its file.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/GameTypes.h"
#include "tests/support/Content.h"
#include "tests/support/Failure.h"
#include "tests/support/Frames.h"
#include "tests/support/TempFolder.h"
#include "ui/atlas/UIAtlas.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using namespace testing;
using namespace Testing;

constexpr const char* Shapes = "game/ui/atlas/shapes.ab";
constexpr const char* Pole = "game/scene/pole.ab";

struct BundleTest : Test {
    BundleTest() {
        Game::RegisterTypes();
        MountContent("bundles");
    }
};

// The parameters are taken by value because a coroutine keeps its own copies in its frame;
// references to a caller's temporaries would dangle once it is suspended.
Task<Ptr<Asset>> LoadFrom(std::filesystem::path rFile, std::string rAsset) {
    const Ptr<Bundle> bundle = co_await Bundle::LoadFromFile(Paths::BundleFolder() / rFile);
    co_return co_await bundle->LoadAsset(rAsset);
}

// Takes the path as given, not relative to the bundle folder, so that it can read files from a
// temporary folder.
Task<> LoadAllOf(std::filesystem::path rFile) {
    const Ptr<Bundle> bundle = co_await Bundle::LoadFromFile(rFile);
    co_await bundle->LoadAllAssets();
}

Task<> LoadOneAfterAnother(int nCount) {
    for (int index = 0; index < nCount; ++index)
        co_await LoadFrom(Shapes, "flag");
}

TEST_F(BundleTest, AChainOfLoadsIsPendingAtFirstAndEndsWithinAFrame) {
    // Each load starts only when the one before has ended. If a frame moved the queue on by one
    // step only, twenty in a row would need many frames.
    const Task<> chain = LoadOneAfterAnother(20);
    EXPECT_FALSE(chain.IsDone());
    EXPECT_TRUE(LoadQueue::Instance().IsPending());
    RunFrames(1);
    EXPECT_EQ(chain.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(LoadQueue::Instance().IsPending());
}

TEST_F(BundleTest, ASpriteKeepsItsMeasuresAndLiesUprightOnItsPage) {
    const auto flag = LoadAsset<Sprite>(Shapes, "flag");
    EXPECT_EQ(flag->NativeSize(), Vec2(20, 10));
    EXPECT_EQ(flag->NativeBorder(), Vec4(1, 4, 3, 2));
    EXPECT_EQ(flag->Pivot(), Vec2(0.25f, 0));
    // Equal textures show that both sprites were placed on one shared page.
    EXPECT_EQ(flag->GetTexture(), LoadAsset<Sprite>(Shapes, "dot")->GetTexture());

    const Bitmap page = Bitmap::FromPng(ZipFile(Paths::BundleFolder() / Shapes).Read("shapes page 1.png"));
    // The area counts rows from the bottom, the bitmap from the top, hence the flip. On a page 64
    // high with the corner at y = 2, row 0 of the sprite is bitmap row 64 - 1 - 2 = 61.
    const auto fromBottomLeft = [&](int nX, int nY) {
        const glm::ivec2 corner = flag->Area().Min;
        return page.At(corner.x + nX, page.Height() - 1 - corner.y - nY);
    };
    const Color32 blue{0, 0, 255, 255};
    const Color32 red{255, 0, 0, 255};
    // The native size of 20 x 10 takes up 40 x 20 pixels here. So (0, 9) is the last row of the
    // lower half, (39, 10) lies in the last column, and (-1, -1) and (40, 20) are one step outside
    // opposite corners.
    EXPECT_EQ(fromBottomLeft(0, 9), blue);
    EXPECT_EQ(fromBottomLeft(39, 10), red);
    EXPECT_EQ(fromBottomLeft(-1, -1), blue) << "the edge is repeated into the margin";
    EXPECT_EQ(fromBottomLeft(40, 20), red);
}

TEST_F(BundleTest, DescriptorsLeadToTheirPictures) {
    const auto shapes = LoadAsset<UI::UIAtlas>("game/ui/atlas_config.ab", "shapes");
    EXPECT_THAT(shapes->Sprites, ElementsAre("dot", "flag"));
    EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(Finish(LoadFrom(shapes->ABName, "dot"))));
    // Asset names are case-sensitive, and an unknown one ends the load with null instead of a
    // failure.
    EXPECT_EQ(Finish(LoadFrom(shapes->ABName, "Dot")), nullptr);

    const auto backgrounds = LoadAsset<UI::UIAtlas>("game/ui/atlas_config.ab", "backgrounds");
    EXPECT_EQ(backgrounds->Mode, UI::UIAtlasMode::FullBG);
    // In this mode the descriptor's ABName is a folder with a bundle for the picture in it, not a
    // bundle itself.
    const auto meadow =
        std::dynamic_pointer_cast<Texture>(Finish(LoadFrom(backgrounds->ABName + "/meadow.ab", "Meadow")));
    EXPECT_EQ(Deref(meadow).NativeSize(), Vec2(72, 128));
    EXPECT_EQ(LoadAsset<UI::UIAtlas>("game/data/icons.ab", "Icons")->Mode, UI::UIAtlasMode::Icons);
}

TEST_F(BundleTest, ATemplateReachesOtherBundlesOnlyWhileTheyAreLoaded) {
    // LoadFrom opens the pole's bundle alone, so the reference to the sprite cannot be resolved.
    // The message must name both the object that needs it and the bundle to load.
    EXPECT_THAT(FailureOf([] { Finish(LoadFrom(Pole, "Pole")); }),
                AllOf(HasSubstr("pole.ab: 'flag' needs"), HasSubstr(Shapes)));

    const Handle<SceneObject> pole = LoadAsset<Template>(Pole, "Pole")->Root()->Clone();
    EXPECT_EQ(pole->Name(), "Pole(Clone)");
    // The clone shares the sprite asset instead of copying it, so the pointers are equal.
    EXPECT_EQ(pole->GetComponent<SpriteRenderer>()->GetSprite(), LoadAsset<Sprite>(Shapes, "flag"));
    EXPECT_EQ(pole->GetComponent<SpriteRenderer>()->Tint, (Color{0, 128 / 255.0f, 1, 0.5f}));
    EXPECT_NEAR(pole->GetComponent<AudioSource>()->Clip()->Length(), 0.5, 0.01);
}

TEST_F(BundleTest, OnlyAHeldAssetSurvivesUnloadingAndIsFoundAgain) {
    const Ptr<Bundle> bundle = LoadBundle(Shapes);
    const Ptr<Asset> held = Finish(bundle->LoadAsset("flag"));
    // A weak pointer watches the asset without keeping it alive. That it has not expired on the
    // next line shows that the bundle itself holds what it has loaded.
    const std::weak_ptr<Asset> dropped = Finish(bundle->LoadAsset("dot"));
    EXPECT_FALSE(dropped.expired());

    // This load is still under way when the bundle goes. It must end with a failure, since a task
    // that never ended would leave its awaiter waiting.
    const Task<Ptr<Asset>> overtaken = bundle->LoadAsset("dot");
    bundle->Unload();
    EXPECT_TRUE(dropped.expired());
    EXPECT_THAT(FailureOf([&] { Finish(overtaken); }), HasSubstr("has been unloaded"));
    // The reloaded bundle hands out the very object that is still held, so there are never two
    // copies of one sprite in use.
    EXPECT_EQ(LoadAsset<Sprite>(Shapes, "flag"), held);
}

TEST_F(BundleTest, UnloadingUnusedAssetsFollowsReferencesAcrossBundles) {
    // The pole's template refers to the flag, so the flag can go only if the template, which
    // nobody holds, goes too.
    const std::weak_ptr<Asset> pole = LoadAsset<Template>(Pole, "Pole");
    const std::weak_ptr<Asset> flag = LoadAsset<Sprite>(Shapes, "flag");
    std::weak_ptr<Asset> dot = LoadAsset<Sprite>(Shapes, "dot");
    {
        // Held just for the sweep. Afterwards the bundle's own hold is enough to keep the dot
        // alive.
        const Ptr<Asset> held = dot.lock();
        Assets::UnloadUnused();
    }
    EXPECT_TRUE(pole.expired());
    EXPECT_TRUE(flag.expired());
    EXPECT_FALSE(dot.expired());
}

TEST_F(BundleTest, BuiltinsNeedNoLoadedBundle) {
    EXPECT_EQ(Assets::Builtin<TextAsset>("notes/greeting")->Text(), "Hello");
    EXPECT_EQ(Assets::Builtin<Sprite>("img/spot")->Name(), "dot");
    // Asking for the wrong type gives null, just like an unknown name.
    EXPECT_EQ(Assets::Builtin<Sprite>("notes/greeting"), nullptr);
    EXPECT_EQ(Finish(Assets::LoadBuiltin("nothing")), nullptr);
    EXPECT_THAT(Bundle::Loaded(), IsEmpty());
}

TEST_F(BundleTest, ScenesOpenByNameFromTheBuiltinsAndFromLoadedBundles) {
    Assets::OpenScene("Start");
    // The failed load must leave the open scene as it was, which the next line checks by finding
    // its object.
    EXPECT_THAT(FailureOf([] { Finish(Assets::LoadScene("House")); }), HasSubstr("no scene named 'House'"));
    EXPECT_TRUE(Scene::Current().Find("/Dot"));

    EXPECT_THAT(LoadBundle("game/levels/house.ab")->SceneNames(), ElementsAre("House"));
    Finish(Assets::LoadScene("House"));
    // Opening a scene replaces the current one, so the objects of the old scene are gone.
    EXPECT_FALSE(Scene::Current().Find("/Dot"));
    EXPECT_TRUE(Scene::Current().Find("/Attic"));
}

TEST_F(BundleTest, DamageAnywhereInAFileIsHarmlessOrNamesTheFile) {
    const TempFolder folder;
    const Bytes sound = Files::ReadBytes(Paths::BundleFolder() / Shapes);
    const auto failureWith = [&folder](const std::string& rName, ByteView rBytes) {
        Files::WriteBytes(folder / rName, rBytes);
        const std::string failure = FailureOf([&] { Finish(LoadAllOf(folder / rName)); });
        // Each holds its file open, and a user may have only so many.
        while (!Bundle::Loaded().empty())
            Bundle::Loaded().back()->Unload();
        return failure;
    };
    EXPECT_THAT(FailureOf([&] { Finish(LoadAllOf(folder / "missing.ab")); }), HasSubstr("missing.ab: "));
    EXPECT_THAT(failureWith("empty.ab", {}), HasSubstr("empty.ab: "));
    EXPECT_THAT(failureWith("half.ab", ByteView(sound).first(sound.size() / 2)), HasSubstr("half.ab: "));

    std::size_t noticed = 0;
    // The XOR mask is not zero, so the chosen byte always changes. Each file gets its own name, so
    // a message about an earlier file cannot pass for this one.
    for (std::size_t index = 0; index < sound.size(); ++index) {
        Bytes damaged = sound;
        damaged[index] ^= 0x55;
        const std::string name = fmt::format("flipped{0}.ab", index);
        const std::string failure = failureWith(name, damaged);
        EXPECT_THAT(failure, AnyOf("", HasSubstr(name + ": ")));
        noticed += !failure.empty();
    }
    // Damage may go unnoticed in places, but without this lower bound a loader that never
    // complained would pass as well.
    EXPECT_GT(noticed, sound.size() / 2);
}

} // namespace
} // namespace Orvane
