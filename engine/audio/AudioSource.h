#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Plays one clip at a time. It keeps time by the frame clock, so it behaves the same with and without a sound card.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& rType);

    const Ptr<AudioClip>& Clip() const { return mClip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ptr<AudioClip> rClip);
    bool Loop() const { return mLoop; }
    /// Holds from the next Play.
    void SetLoop(bool bLoop) { mLoop = bLoop; }
    float Volume() const { return mVolume; }
    void SetVolume(float fVolume);

    /// From the start. Nothing happens without a clip, or while the source is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    Ptr<AudioClip> mClip;
    bool mLoop = false;
    float mVolume = 1;
    /// In real seconds since start-up.
    double mEndTime = 0;
    AudioDevice::Ticket mTicket = 0;
};

} // namespace Orvane
