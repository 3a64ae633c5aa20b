#pragma once

#include "engine/assets/DataNode.h"

namespace Orvane::Pack {

/// A voice of the synthesizer: a few sine waves and some noise under one envelope. Times are in seconds.
struct Instrument {
    struct Partial {
        /// Its frequency as a multiple of the note's.
        float Ratio = 1;
        float Level = 1;
        /// The time in which it dies down to about a third; 0 sustains it.
        float Decay = 0;
    };

    std::vector<Partial> Partials;
    /// Noise through a band around `Ratio` times the note's frequency.
    Partial Noise{.Level = 0};
    float Attack = 0;
    float Release = 0;
    float VibratoRate = 0;
    float VibratoSemitones = 0;

    static Instrument Read(const DataNode& rSource);
};

} // namespace Orvane::Pack
