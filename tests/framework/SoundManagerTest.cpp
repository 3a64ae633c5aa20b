/*
 * Plays music, single effects and overlapping effects from a sound bundle and checks which clips
 * are heard. The fixture reads the version table, loads the bundle and then initializes the
 * manager, in that order. An idle source is reported as an empty string, so silence and clip names
 * can be compared alike.
 */
#include "framework/sound/SoundManager.h"

#include "engine/scene/SceneObject.h"
#include "framework/sound/SoundAssetLoader.h"
#include "tests/framework/PackedApplication.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

namespace Orvane::Framework {
namespace {

using namespace Testing;
using testing::ElementsAre;

class Sounds : public PackedApplication {
protected:
    Sounds() {
        ReadVersionTable();
        Finish(SoundAssetLoader::Instance().Load(SoundBundle));
        mSound.Initialize();
    }

    /// The name of the clip that it is playing, if any.
    static std::string Heard(const Handle<AudioSource>& rSource) {
        return rSource->IsPlaying() ? rSource->Clip()->Name() : "";
    }

    // Gives one element per source, idle ones included, so the length also shows how many sources
    // the pool has made.
    std::vector<std::string> HeardFromPool() const {
        std::vector<std::string> heard;
        for (const Handle<AudioSource>& source : mSound.AudoiSourcePool->RootGo()->GetComponents<AudioSource>())
            heard.push_back(Heard(source));
        return heard;
    }

    SoundManager& mSound = SoundManager::Instance();
};

TEST_F(Sounds, MusicLoopsAndWaitsOutAMute) {
    mSound.SetIsBGMMuted(true);
    mSound.PlayBGM("purr");
    EXPECT_EQ(Heard(mSound.BGMSource), "");
    mSound.SetIsBGMMuted(false);
    // The music was requested while muted and starts without a second request. Still being heard
    // after five seconds takes looping if the clip is shorter than that.
    RunSeconds(5);
    EXPECT_EQ(Heard(mSound.BGMSource), "purr");
    mSound.SetIsBGMMuted(true);
    EXPECT_EQ(Heard(mSound.BGMSource), "");
}

TEST_F(Sounds, ASingleEffectCutsOffTheOneBefore) {
    mSound.PlaySingle("mew", true);
    EXPECT_EQ(Heard(mSound.SingleSource), "");
    mSound.PlaySingle("mew");
    mSound.PlaySingle("purr");
    // With false a playing clip is left alone, with true it is replaced. On a source that has
    // played nothing yet, true started nothing.
    mSound.PlaySingle("mew", false);
    EXPECT_EQ(Heard(mSound.SingleSource), "purr");
    mSound.PlaySingle("mew", true);
    EXPECT_EQ(Heard(mSound.SingleSource), "mew");
    EXPECT_TRUE(TookErrors("mew"));
}

TEST_F(Sounds, OverlappingEffectsReuseTheirSources) {
    mSound.PlayMulti("mew");
    mSound.PlayMulti("purr");
    mSound.SetIsEFXMuted(true);
    mSound.PlayMulti("mew");
    mSound.PlaySingle("mew");
    // Muting refuses new effects but lets the two running ones go on.
    EXPECT_THAT(HeardFromPool(), ElementsAre("mew", "purr"));
    EXPECT_EQ(Heard(mSound.SingleSource), "");

    mSound.SetIsEFXMuted(false);
    RunSeconds(SoundAssetLoader::Instance().GetAudioClip("mew")->Length() + 0.2);
    mSound.PlayMulti("mew");
    // Still two elements: the new effect took over a source that had finished instead of adding a
    // third.
    EXPECT_THAT(HeardFromPool(), ElementsAre("", "mew"));

    // The last effect has only just started, so frames have to pass without trouble after its pool
    // is gone.
    mSound.AudoiSourcePool->Destroy();
    RunSeconds(2);
}

TEST_F(Sounds, WhatIsNoClipIsLoggedAndNotPlayed) {
    Finish(SoundAssetLoader::Instance().Load(CatBundle));
    mSound.PlayMulti("Cat");
    // Loading the second bundle replaced the first, so a clip that was there before is no longer
    // found. "Cat" is in the new bundle but is no clip.
    mSound.PlayBGM("purr");
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                ElementsAre("Cannot find audio name: Cat", "Cannot find audio name: purr"));

    Finish(SoundAssetLoader::Instance().Load("none.ab"));
    EXPECT_EQ(LogCapture::Current().TakeErrors().back(), "Cannot find sound assetbundle.");
}

} // namespace
} // namespace Orvane::Framework
