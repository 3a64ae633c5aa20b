/*
 * Walks the content's version table and loads the listed bundles through the game's loader, one at
 * a time. One helper does the work, first on the small test content and then on the content that
 * is mounted otherwise. The singletons it sets up are shared by the whole process.
 */
#include "core/async/CoroutineManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "framework/assets/ABLoader.h"
#include "framework/assets/ABLoaderVersion.h"
#include "framework/assets/ABPlatform.h"
#include "framework/assets/ABVersion.h"
#include "game/GameTypes.h"
#include "tests/support/Content.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace Orvane::Framework {
namespace {

using namespace testing;
using namespace Testing;

/// Loads each bundle of the current content's version table by itself, as the game would, and counts them.
int LoadEveryListedBundle() {
    Game::RegisterTypes();
    Core::CoroutineManager::Instance().Initialize();
    ABPlatform& platform = ABPlatform::Instance();
    platform.Initialize();
    const Ptr<ABVersion> table =
        Finish(ABVersion::Load(platform.GetStreamingUrl_CurPlatform(ABVersion::ABVersion_File_Bin))).value().Version;
    // The loader looks bundles up in this registry, so the entries are added before the first
    // load.
    ABLoaderVersion::Instance().Initialize();
    for (const auto& [name, entry] : *table->Entries)
        ABLoaderVersion::Instance().AddEntry(LoaderSpace::Streaming, *entry);

    const Handle<ABLoader> loader = SceneObject::Create("loader")->AddComponent<ABLoader>();
    int count = 0;
    for (const auto& [name, entry] : *table->Entries) {
        // The table's M must be the MD5 of the file as it lies on disk, so a table that is out of
        // step with its bundles shows up here.
        EXPECT_EQ(entry->M, Md5Text(Files::ReadBytes(platform.GetStreamingFile_CurPlatform(name)))) << name;
        const ABLoader::Loading loading = loader->LoadAllAssets(name);
        RunFrames(1);
        EXPECT_TRUE(loading.Result()->AllAssets) << name;
        loader->UnloadAsset(name);
        // Nothing may stay loaded, dependencies included; otherwise the next bundle could succeed
        // on leftovers of this one.
        EXPECT_THAT(Bundle::Loaded(), IsEmpty()) << name;
        ++count;
    }
    return count;
}

TEST(VersionTable, GivesTheLoaderEachBundleWithItsDependencies) {
    MountContent("bundles");
    EXPECT_EQ(LoadEveryListedBundle(), 7);
}

TEST(GameContent, EveryBundleLoadsWithinAFrame) {
    // An empty table would pass every check inside the loop, so the count must be above zero.
    EXPECT_GT(LoadEveryListedBundle(), 0);
}

TEST(GameContent, HasTheBuiltinsThatTheCodeAsksFor) {
    Game::RegisterTypes();
    EXPECT_THAT(Deref(Assets::Builtin<TextAsset>("server_url_default")).Text(), HasSubstr("UpdateURL"));
}

} // namespace
} // namespace Orvane::Framework
