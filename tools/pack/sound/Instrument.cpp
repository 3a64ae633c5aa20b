/*
 * Reads one instrument from a data node, turning its lists of numbers into partials, noise and
 * vibrato, and bounding the two ramps of the envelope.
 */
#include "tools/pack/sound/Instrument.h"

#include <algorithm>

namespace Orvane::Pack {
namespace {

/// A sound that starts or stops faster than this is heard as a click.
constexpr double ShortestRamp = 0.003;
constexpr double LongestRamp = 5;

Instrument::Partial ReadPartial(const DataNode& rSource) {
    const std::vector<float> numbers = rSource.AsFloats(3, 3);
    // The level may have either sign; a decay of 0 is allowed since it means a sustained partial.
    if (numbers[0] <= 0 || numbers[2] < 0)
        rSource.Fail("expected [ratio above 0, level, decay of 0 or more]");
    return {numbers[0], numbers[1], numbers[2]};
}

// A missing key counts as 0 and so becomes 0.003 s. The result is never 0, which the synthesizer
// needs as it divides by both ramps.
float ReadRamp(const DataNode& rSource, std::string_view rKey) {
    return static_cast<float>(std::clamp(rSource.NumberOr(rKey, 0), ShortestRamp, LongestRamp));
}

} // namespace

Instrument Instrument::Read(const DataNode& rSource) {
    rSource.AllowKeys({"partials", "noise", "attack", "release", "vibrato"});
    Instrument instrument;
    if (const DataNode* partials = rSource.Find("partials"))
        for (const DataNode& partial : partials->AsList())
            instrument.Partials.push_back(ReadPartial(partial));
    // Without this key the level stays 0, so the noise is silent.
    if (const DataNode* noise = rSource.Find("noise"))
        instrument.Noise = ReadPartial(*noise);
    if (const DataNode* vibrato = rSource.Find("vibrato")) {
        const std::vector<float> numbers = vibrato->AsFloats(2, 2);
        instrument.VibratoRate = numbers[0];
        instrument.VibratoSemitones = numbers[1];
    }
    instrument.Attack = ReadRamp(rSource, "attack");
    instrument.Release = ReadRamp(rSource, "release");
    return instrument;
}

} // namespace Orvane::Pack
