/*
 * Checks playback on two levels: an audio source whose clip runs by the length of the frames, and
 * the device that mixes sounds and hands out tickets for them. The source cases pass time in
 * single long frames, while the device cases need real time.
 */
#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <thread>

namespace Orvane {
namespace {

Ptr<AudioClip> Silence(float fSeconds) {
    return std::make_shared<AudioClip>(
        std::vector<std::int16_t>(static_cast<size_t>(fSeconds * AudioClip::SampleRate)));
}

struct AudioSourceTest : testing::Test {
    AudioSourceTest() { Source->SetClip(Silence(1)); }

    bool IsPlayingAfter(double fSeconds) const {
        FrameLoop::RunFrame(fSeconds, nullptr);
        return Source->IsPlaying();
    }

    Handle<AudioSource> Source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthWithoutADevice) {
    EXPECT_FALSE(Source->IsPlaying());
    Source->Play();
    // Playing again starts the clip over: otherwise the second 0.9 seconds would pass the end of
    // the one-second clip. Only the last 0.2 takes the new run to 1.1.
    EXPECT_TRUE(IsPlayingAfter(0.9));
    Source->Play();
    EXPECT_TRUE(IsPlayingAfter(0.9));
    EXPECT_FALSE(IsPlayingAfter(0.2));
}

TEST_F(AudioSourceTest, ALoopEndsOnlyWithItsClipOrItsObject) {
    Source->SetLoop(true);
    Source->Play();
    EXPECT_TRUE(IsPlayingAfter(100));
    Source->SetClip(Silence(2));
    EXPECT_FALSE(Source->IsPlaying());
    Source->Play();
    Source->Owner()->SetActive(false);
    EXPECT_FALSE(Source->IsPlaying());
    // Play has no effect while the owner is inactive.
    Source->Play();
    EXPECT_FALSE(Source->IsPlaying());
}

TEST(AudioDevice, AnOldTicketCannotStopTheNextSoundOnItsChannel) {
    // SDL looks at this variable when its audio starts, so it must be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice& device = AudioDevice::Instance();
    ASSERT_TRUE(device.Open());
    const auto waitFor = [&device](AudioDevice::Ticket nTicket) {
        while (device.IsSounding(nTicket))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    const AudioDevice::Ticket click = device.Play(Silence(0.01f), 1, false);
    // The click has to end first, so that its channel is free for the music and the old ticket
    // could be mistaken for the new one.
    waitFor(click);
    const AudioDevice::Ticket music = device.Play(Silence(0.01f), 1, true);
    device.Stop(click);
    // The wait is many times the 10 ms of the clip, so the music can still sound only because it
    // loops.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(device.IsSounding(music));
    device.Stop(music);
    waitFor(music);
}

TEST(AudioDevice, WithoutACardEverythingIsAcceptedInSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice& device = AudioDevice::Instance();
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.IsSounding(device.Play(Silence(1), 1, true)));
}

} // namespace
} // namespace Orvane
