#pragma once

#include "engine/assets/DataNode.h"

namespace Orvane::Pack {

/// Notes in time, read from a line such as "C5:1/2 E5 - G4+B4:2 C5>G5 $chorus*2". Times are in beats.
struct Phrase {
    struct Note {
        double Start = 0;
        double Length = 0;
        /// The pitches it glides through, evenly spaced, in semitones from A4; one for a steady note.
        std::vector<double> Pitches;
    };

    std::vector<Note> Notes;
    double Length = 0;

    /// `rPatterns` maps the names that follow a "$" to their own lines.
    static Phrase Read(const DataNode& rLine, const DataNode& rPatterns);
};

} // namespace Orvane::Pack
