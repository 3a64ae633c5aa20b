/*
 * Pairs a device ticket with an end time of its own. Play sets both, Stop clears both, and
 * IsPlaying reads only the time, so a clip that found no free channel still counts as playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/base/Maths.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

void AudioSource::Describe(TypeBuilder<AudioSource>& rType) {
    rType.Property("Clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("Loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("Volume", &AudioSource::Volume, &AudioSource::SetVolume);
}

void AudioSource::SetClip(Ptr<AudioClip> rClip) {
    if (rClip != mClip)
        Stop();
    mClip = std::move(rClip);
}

void AudioSource::SetVolume(float fVolume) {
    mVolume = Clamp01(fVolume);
    AudioDevice::Instance().SetVolume(mTicket, mVolume);
}

void AudioSource::Play() {
    Stop();
    if (!mClip || !IsEnabled() || !Owner()->IsActive())
        return;
    // A 2 second clip started at 10 ends at 12; a loop ends only through Stop.
    mEndTime = mLoop ? std::numeric_limits<double>::infinity() : Time::RealSinceStartup() + mClip->Length();
    mTicket = AudioDevice::Instance().Play(mClip, mVolume, mLoop);
}

void AudioSource::Stop() {
    mEndTime = 0;
    // Clearing the ticket makes a second Stop harmless, since 0 matches no channel.
    AudioDevice::Instance().Stop(std::exchange(mTicket, 0));
}

bool AudioSource::IsPlaying() const {
    return Time::RealSinceStartup() < mEndTime;
}

} // namespace Orvane
