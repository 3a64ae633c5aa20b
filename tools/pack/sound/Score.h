#pragma once

#include "tools/pack/sound/Instrument.h"
#include "tools/pack/sound/Phrase.h"

namespace Orvane::Pack {

/// One clip as written in content/sounds.
struct Score {
    struct Track {
        Instrument Voice;
        Phrase Line;
        float Level = 1;
    };

    std::vector<Track> Tracks;
    double SecondsPerBeat = 1;
    /// The loudest sample, above 0 and below 1.
    float Peak = 0;
    /// What rings on past the last beat is laid over the first, so the clip can repeat without a seam.
    bool Loops = false;
    double EchoBeats = 0;
    float EchoLevel = 0;

    /// The length of the longest track, without what rings on.
    double Seconds() const;

    /// `rInstruments` maps the names that tracks use to instruments.
    static Score Read(const DataNode& rSource, const DataNode& rInstruments);
};

} // namespace Orvane::Pack
