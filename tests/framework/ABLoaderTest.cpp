/*
 * Drives the reference-counted bundle loader over packed bundles and reads its behaviour back from
 * the RefCount of version entries, the captured log and Bundle::Loaded(). The fixture reads the
 * version table first, because Entry() and the dependency lists rest on it. Tests then overlap,
 * finish and release loads in chosen orders. The later ones rename, damage or cross-link bundles
 * to check that waiting loads still complete.
 */
#include "framework/assets/ABLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "tests/framework/PackedApplication.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

namespace Orvane::Framework {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BundleLoading : public PackedApplication {
protected:
    BundleLoading() {
        ReadVersionTable();
        mDependencies = Entry(CatBundle).ABDependNames;
    }

    ABLoader::Loading LoadCat() { return mLoader.LoadAsset(CatBundle, "Cat"); }
    // The logged prefix includes the shipped folder, so what is left of a line can be compared
    // with a plain bundle name.
    static std::vector<std::string> FilesRead() { return Logged("---Real Load ab: " + Shipped("").string()); }
    static std::vector<std::string> Unloaded() { return Logged("-- Real unload assetbundle: "); }

    ABLoader& mLoader = ABLoader::Instance();
    std::vector<std::string> mDependencies;
};

TEST_F(BundleLoading, OverlappingLoadsShareOneReadAndTheLastReleaseUnloadsEverything) {
    ASSERT_THAT(mDependencies, SizeIs(2));
    const auto first = LoadCat();
    const auto second = LoadCat();
    EXPECT_EQ(Entry(CatBundle).RefCount, 2);
    ASSERT_TRUE(Finish(second)->Asset);
    EXPECT_EQ(first.Result()->Asset, second.Result()->Asset);
    // Two loads cause only three reads. The second dependency is read first and the cat last, so a
    // bundle is opened after those it needs.
    EXPECT_THAT(FilesRead(), ElementsAre(mDependencies[1], mDependencies[0], CatBundle));
    EXPECT_THAT(Logged("---Load asset: "), SizeIs(1));

    // Takes the count from 2 to 1, so nothing may be unloaded yet.
    mLoader.UnloadAsset(CatBundle);
    mLoader.UnloadAsset(SoundBundle); // Never taken by the caller, so it must not cost the cat its voice.
    EXPECT_THAT(Unloaded(), IsEmpty());
    mLoader.UnloadAsset(CatBundle);
    EXPECT_THAT(Unloaded(), ElementsAre(mDependencies[0], mDependencies[1], CatBundle));
    EXPECT_THAT(Bundle::Loaded(), IsEmpty());

    // A release at zero must not push the count below it, or the next load would end at 0 instead
    // of 1. That load reads all three bundles again, which makes six reads in total.
    mLoader.UnloadAsset(CatBundle);
    EXPECT_TRUE(Finish(LoadCat())->Asset);
    EXPECT_EQ(Entry(CatBundle).RefCount, 1);
    EXPECT_THAT(FilesRead(), SizeIs(6));
}

TEST_F(BundleLoading, AReleaseDuringALoadTakesEffectWhenItEnds) {
    const auto real = LoadCat();
    // The count drops while the load is still running. The waiting caller must get its asset
    // first, and only then may the bundle go.
    mLoader.UnloadAsset(CatBundle);
    EXPECT_TRUE(Finish(real)->Asset);
    EXPECT_THAT(Bundle::Loaded(), IsEmpty());

    Finish(mLoader.LoadAssetbundle(CatBundle));
    // Here the bundle is already in memory and only the asset is pending. The two releases match
    // LoadAssetbundle and LoadCat.
    const auto cached = LoadCat();
    mLoader.UnloadAsset(CatBundle);
    mLoader.UnloadAsset(CatBundle);
    EXPECT_TRUE(Finish(cached)->Asset);
    EXPECT_THAT(Bundle::Loaded(), IsEmpty());
}

TEST_F(BundleLoading, EachKindOfLoadFillsItsOwnResult) {
    const auto all = Finish(mLoader.LoadAllAssets(SoundBundle));
    EXPECT_THAT(all->AllAssets.value(), SizeIs(2));
    EXPECT_FALSE(all->Asset);
    EXPECT_FALSE(Finish(mLoader.LoadAsset(SoundBundle, "bark"))->Asset);

    // With true as the third argument the entry counts as loaded, but no file is read and no asset
    // comes back.
    EXPECT_FALSE(Finish(mLoader.LoadAsset(CatBundle, "Cat", true))->Asset);
    EXPECT_TRUE(Entry(CatBundle).IsLoadCompleted);
    EXPECT_THAT(FilesRead(), ElementsAre(SoundBundle));

    Finish(mLoader.LoadScene(GardenBundle, "Garden"));
    Assets::OpenScene("Garden", SceneMode::Additive);
    EXPECT_TRUE(Scene::Current().Find("Pond"));

    // This does not simply zero the counts: the sound bundle, requested twice above, keeps one
    // reference, the cat drops to none and the garden still has its one.
    mLoader.UnloadAllLoadedAssetbundles();
    EXPECT_EQ(Entry(SoundBundle).RefCount, 1);
    EXPECT_EQ(Entry(CatBundle).RefCount, 0);
    EXPECT_EQ(Entry(GardenBundle).RefCount, 1);
}

TEST_F(BundleLoading, AnUnknownBundleIsLoggedAndCompletesAtOnce) {
    // Result() is read without Finish, so the load has to be complete on return. The load and the
    // release log one error each.
    EXPECT_FALSE(mLoader.LoadAllAssets("none.ab").Result()->AllAssets);
    mLoader.UnloadAsset("none.ab");
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                testing::AllOf(SizeIs(2), testing::Each("Can not find assetbundle: -- none.ab")));
}

TEST_F(BundleLoading, AMissingFileCompletesEveryWaitingLoadAndIsTriedAgainLater) {
    // The first round hides the cat's own file, the second one that it depends on.
    for (const char* bundle : {CatBundle, SoundBundle}) {
        std::filesystem::rename(Shipped(bundle), Shipped("aside"));
        const auto first = LoadCat();
        EXPECT_FALSE(Finish(LoadCat())->Asset);
        EXPECT_FALSE(first.Result()->Asset);
        EXPECT_TRUE(TookErrors(bundle));
        EXPECT_THAT(Bundle::Loaded(), IsEmpty());

        std::filesystem::rename(Shipped("aside"), Shipped(bundle));
        EXPECT_TRUE(Finish(LoadCat())->Asset);
        // One release for each of the three loads in this round, the two failed ones included.
        for (int load = 0; load < 3; ++load)
            mLoader.UnloadAsset(CatBundle);
        EXPECT_THAT(Bundle::Loaded(), IsEmpty());
    }
}

TEST_F(BundleLoading, ADamagedFileGivesItsAssetOrAnErrorButNeverHangs) {
    const Bytes whole = Files::ReadBytes(Shipped(CatBundle));
    int failures = 0;
    // Even places cut the file there and odd ones change a single byte: 0 leaves an empty file, 3
    // alters byte 3, 6 keeps the first six bytes. The XOR value starts at 1 because 0 would change
    // nothing.
    for (std::size_t place = 0; place < whole.size(); place += 3) {
        Bytes damaged = whole;
        if (place % 2 == 0)
            damaged.resize(place);
        else
            damaged[place] ^= Random::Range(1, 256);
        Files::WriteBytes(Shipped(CatBundle), damaged);
        const bool gaveAsset = Finish(LoadCat())->Asset != nullptr;
        const bool logged = !LogCapture::Current().TakeErrors().empty();
        failures += logged;
        EXPECT_FALSE(gaveAsset && logged) << place;
        // A cut file must log an error. A changed byte may go unnoticed, so only the size decides
        // what is demanded.
        EXPECT_TRUE(logged || damaged.size() == whole.size()) << place;
        mLoader.UnloadAsset(CatBundle);
        RunFrames(2);
        // Stops the test at once, since a bundle still in memory would let the next round pass
        // without reading its damaged file.
        ASSERT_THAT(Bundle::Loaded(), IsEmpty()) << place;
    }
    EXPECT_GT(failures, 0);
}

TEST_F(BundleLoading, ACycleFailsBothOfTwoLoadsThatEnterItFromEitherSide) {
    // Cat needs garden and garden needs cat. With one load entering from each side, each would
    // wait for the other for ever if the cycle were not noticed.
    Entry(CatBundle).ABDependNames = {GardenBundle, SoundBundle};
    Entry(GardenBundle).ABDependNames = {CatBundle};
    const auto cat = LoadCat();
    EXPECT_FALSE(Finish(mLoader.LoadAllAssets(GardenBundle))->AllAssets);
    EXPECT_FALSE(Finish(cat)->Asset);
    EXPECT_TRUE(TookErrors("its dependencies lead back to it"));
}

} // namespace
} // namespace Orvane::Framework
