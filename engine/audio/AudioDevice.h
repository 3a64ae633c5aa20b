#pragma once

#include "engine/base/Ptr.h"

#include <cstdint>
#include <vector>

namespace Orvane {

class AudioClip;

/// The sound card. Until `Open` succeeds every call is accepted and nothing is heard, which is how the tests, the
/// driver and a machine without sound run.
class AudioDevice {
public:
    /// Names one playing of a clip. It means nothing once that has ended, and 0 never does.
    using Ticket = std::uint64_t;

    static AudioDevice& Instance();

    AudioDevice();
    ~AudioDevice();

    /// False, with a line in the log, when there is no device.
    bool Open();

    /// With every channel busy the clip goes unheard.
    Ticket Play(const Ptr<AudioClip>& rClip, float fVolume, bool bLoop);
    void SetVolume(Ticket nTicket, float fVolume);
    void Stop(Ticket nTicket);
    bool IsSounding(Ticket nTicket) const;

private:
    struct Channel;

    /// -1 when the ticket holds none.
    int ChannelOf(Ticket nTicket) const;

    std::vector<Channel> mChannels;
    Ticket mLastTicket = 0;
};

} // namespace Orvane
