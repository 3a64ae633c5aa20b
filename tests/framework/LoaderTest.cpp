/*
 * Checks the loaders built on top of ABLoader, which place levels, avatars, scenery and effects.
 * The version table is read in SetUp because the loaders look their bundles up in it. Results are
 * judged by which handles are still alive, by the reference count of the cat bundle and by the
 * errors thrown or logged.
 */
#include "engine/assets/Assets.h"
#include "framework/assets/ABLoader.h"
#include "framework/level/DontDestroyOnLoad.h"
#include "framework/level/GameFlowLevelManager.h"
#include "framework/level/MainUpdate.h"
#include "framework/loaders/AvatarAssetLoader.h"
#include "framework/loaders/EffectAssetLoader.h"
#include "framework/loaders/SceneAssetLoader.h"
#include "tests/framework/PackedApplication.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

namespace Orvane::Framework {
namespace {

using namespace Testing;

class TypedLoaders : public PackedApplication {
    void SetUp() override { ReadVersionTable(); }
};

TEST_F(TypedLoaders, ALevelReplacesAllButWhatIsKeptAcrossLoads) {
    const GameFlowLevelManager& levels = GameFlowLevelManager::Instance();
    // A handle tests false once its object is destroyed, so these three show who survives the
    // change of level.
    const Handle<Component> kept = SceneObject::Create("Kept")->AddComponent<DontDestroyOnLoad>();
    const Handle<Component> first = SceneObject::Create("First")->AddComponent<MainUpdate>();
    // Only one MainUpdate is carried into the new level: the first stays and this one goes.
    const Handle<Component> second = SceneObject::Create("Second")->AddComponent<MainUpdate>();
    EXPECT_THROW(Finish(levels.LoadLevel("Nowhere")), ArgumentError);
    // The same LoadLevel call fails for a scene nobody has loaded, so the bundle with the garden
    // has to come first.
    Finish(ABLoader::Instance().LoadScene(GardenBundle, "Garden"));

    EXPECT_EQ(Finish(levels.LoadLevel("Garden"))->Level->Name(), "Garden");

    EXPECT_TRUE(Scene::Current().Find("Pond") && kept && first && !second);
    EXPECT_THROW(levels.GetMainCamera(), NullError);
    const Handle<Camera> camera = kept->Owner()->AddComponent<Camera>();
    // The camera is found by this tag, and it sits on the kept object.
    kept->Owner()->SetTag("MainCamera");
    EXPECT_EQ(levels.GetMainCamera(), camera);
}

TEST_F(TypedLoaders, EachLoadPlacesACopyAndHoldsTheBundleUntilItsUnload) {
    const Handle<SceneObject> avatar = Finish(AvatarAssetLoader::Instance().Load(CatBundle, "Cat"))->AvatarGo;
    const Handle<SceneObject> scenery = Finish(SceneAssetLoader::Instance().Load(CatBundle, "Cat")).SceneGo;
    EXPECT_TRUE(avatar->IsActive() && scenery->IsActive() && avatar != scenery);
    // The copy carries the plain asset name, whereas an effect below keeps the "(Clone)" ending.
    EXPECT_EQ(avatar->Name(), "Cat");
    // Both loaders use the same bundle and hold one reference each, so each must be released
    // through its own loader.
    EXPECT_EQ(Entry(CatBundle).RefCount, 2);

    AvatarAssetLoader::Instance().UnloadAsset(CatBundle);
    SceneAssetLoader::Instance().Unload(CatBundle);
    EXPECT_EQ(Entry(CatBundle).RefCount, 0);
}

TEST_F(TypedLoaders, AMissingAssetGivesNoCopyAndOneOfTheWrongKindIsAnError) {
    // A name the bundle lacks gives an empty handle without an exception. "mew" does exist but is
    // a sound, which cannot be placed in a scene, so it throws.
    EXPECT_FALSE(Finish(SceneAssetLoader::Instance().Load(CatBundle, "Dog")).SceneGo);
    EXPECT_THROW(Finish(SceneAssetLoader::Instance().Load(SoundBundle, "mew")), TypeError);
    EXPECT_THROW(Finish(AvatarAssetLoader::Instance().Load(SoundBundle, "mew")), TypeError);
}

TEST_F(TypedLoaders, EffectsComeFromTheLatestBundleOnly) {
    EffectAssetLoader& effects = EffectAssetLoader::Instance();
    Finish(effects.Load(CatBundle));
    EXPECT_EQ(effects.GetEffect("Cat")->Path(), "Cat(Clone)");

    Finish(effects.Load(SoundBundle));
    // Loading the sound bundle replaced the cat bundle as the source, so an effect that worked a
    // moment ago is no longer found.
    EXPECT_FALSE(effects.GetEffect("Cat"));
    EXPECT_THROW(effects.GetEffect("mew"), TypeError);

    // An unknown bundle is logged and not thrown. Contains leaves room for other errors logged
    // along the way.
    Finish(effects.Load("game/nothing.ab"));
    EXPECT_THAT(LogCapture::Current().TakeErrors(), testing::Contains("Cannot find effect assetbundle."));
}

} // namespace
} // namespace Orvane::Framework
