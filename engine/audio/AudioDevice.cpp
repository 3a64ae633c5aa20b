#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Maths.h"
#include "engine/base/Runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace Orvane {
namespace {

constexpr int ChannelCount = 32;
constexpr int BufferSamples = 1024;
constexpr int Forever = -1;
constexpr int NoChannel = -1;
/// A sound that is cut off at full level clicks.
constexpr int StopFadeMilliseconds = 60;

/// While it lives, nothing reaches the terminal's error stream.
class MutedTerminal {
public:
    MutedTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedTerminal() {
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
    }

private:
    int mSaved = dup(STDERR_FILENO);
};

bool OpenMixer() {
    // Without a card the system's sound library prints a page of complaints; the log gets the one line that matters.
    const MutedTerminal muted;
    // Allowing no change of format makes SDL convert to whatever the card wants.
    return Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0;
}

int MixerVolume(float fVolume) {
    return static_cast<int>(Clamp01(fVolume) * MIX_MAX_VOLUME);
}

Mix_Chunk ChunkOf(const AudioClip& rClip) {
    // The mixer only reads the samples.
    auto* samples = const_cast<std::int16_t*>(rClip.Samples().data());
    return {0, reinterpret_cast<Uint8*>(samples), static_cast<Uint32>(rClip.Samples().size() * sizeof *samples),
            MIX_MAX_VOLUME};
}

} // namespace

/// The mixer's thread reads the clip through the chunk, so both stay until the channel is idle and used again.
struct AudioDevice::Channel {
    Ticket Holder = 0;
    Ptr<AudioClip> Clip;
    Mix_Chunk Chunk{};
};

AudioDevice& AudioDevice::Instance() {
    return Runtime::Local<AudioDevice>();
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    if (mChannels.empty())
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::Open() {
    if (!mChannels.empty())
        return true;
    if (!OpenMixer()) {
        Log::Info("Playing without sound: {0}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mChannels.resize(static_cast<std::size_t>(Mix_AllocateChannels(ChannelCount)));
    return true;
}

AudioDevice::Ticket AudioDevice::Play(const Ptr<AudioClip>& rClip, float fVolume, bool bLoop) {
    for (int number = 0; number < std::ssize(mChannels); ++number) {
        if (Mix_Playing(number))
            continue;
        Channel& channel = mChannels[number] = {++mLastTicket, rClip, ChunkOf(Deref(rClip))};
        Mix_Volume(number, MixerVolume(fVolume));
        Mix_PlayChannel(number, &channel.Chunk, bLoop ? Forever : 0);
        return channel.Holder;
    }
    return 0;
}

void AudioDevice::SetVolume(Ticket nTicket, float fVolume) {
    if (const int channel = ChannelOf(nTicket); channel != NoChannel)
        Mix_Volume(channel, MixerVolume(fVolume));
}

void AudioDevice::Stop(Ticket nTicket) {
    if (const int channel = ChannelOf(nTicket);
        channel != NoChannel && !Mix_FadeOutChannel(channel, StopFadeMilliseconds))
        Mix_HaltChannel(channel); // The mixer will not fade what is already silent.
}

bool AudioDevice::IsSounding(Ticket nTicket) const {
    const int channel = ChannelOf(nTicket);
    return channel != NoChannel && Mix_Playing(channel);
}

int AudioDevice::ChannelOf(Ticket nTicket) const {
    const auto found = std::ranges::find(mChannels, nTicket, &Channel::Holder);
    return nTicket == 0 || found == mChannels.end() ? NoChannel : static_cast<int>(found - mChannels.begin());
}

} // namespace Orvane
