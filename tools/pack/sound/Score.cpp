/*
 * Reads a clip: tempo, peak, echo and a list of tracks, each of which gets its own instrument and
 * its parsed phrase. The checks on length come after the tracks because they need all of them: the
 * clip is as long as its longest track, and a loop wants them equal.
 */
#include "tools/pack/sound/Score.h"

namespace Orvane::Pack {
namespace {

constexpr double SecondsPerMinute = 60;
constexpr double DefaultPeak = 0.4;
constexpr double LongestClip = 600;
// Sums of lengths such as 1/3 carry rounding errors, so equal bars may differ slightly.
constexpr double BeatTolerance = 1e-6;

Score::Track ReadTrack(const DataNode& rSource, const DataNode& rInstruments, const DataNode& rPatterns) {
    rSource.AllowKeys({"instrument", "level", "notes"});
    const DataNode& name = rSource.At("instrument");
    const DataNode* instrument = rInstruments.Find(name.AsText());
    if (!instrument)
        name.Fail(fmt::format("unknown instrument '{0}'", name.Text));
    return {Instrument::Read(*instrument), Phrase::Read(rSource.At("notes"), rPatterns),
            static_cast<float>(rSource.NumberOr("level", 1))};
}

void ReadEcho(const DataNode& rSource, Score& rScore) {
    const std::vector<float> numbers = rSource.AsFloats(2, 2);
    // The synthesizer divides by the logarithm of the level, which would be 0 at a level of 1; at
    // the limit of 0.9 it takes 59 repeats to fade.
    if (numbers[0] <= 0 || numbers[1] <= 0 || numbers[1] > 0.9f)
        rSource.Fail("expected [beats above 0, level above 0 and at most 0.9]");
    rScore.EchoBeats = numbers[0];
    rScore.EchoLevel = numbers[1];
}

/// A miscounted bar would shift one voice against the others.
void RequireEqualTracks(const Score& rScore, const DataNode& rTracks) {
    // Needs at least one track, which the length check in `Read` ensures by running first.
    const double beats = rScore.Tracks[0].Line.Length;
    for (std::size_t index = 1; index < rScore.Tracks.size(); ++index)
        if (const double own = rScore.Tracks[index].Line.Length; std::abs(own - beats) > BeatTolerance)
            rTracks.Items[index].Fail(fmt::format("this track of a loop has {0} beats, the first {1}", own, beats));
}

} // namespace

double Score::Seconds() const {
    double beats = 0;
    for (const Track& track : Tracks)
        beats = std::max(beats, track.Line.Length);
    return beats * SecondsPerBeat;
}

Score Score::Read(const DataNode& rSource, const DataNode& rInstruments) {
    rSource.AllowKeys({"tempo", "peak", "loop", "echo", "patterns", "tracks"});
    Score score;
    // The tempo is in beats per minute: 120 gives 0.5 s.
    score.SecondsPerBeat = SecondsPerMinute / rSource.At("tempo").AsNumber();
    score.Peak = static_cast<float>(rSource.NumberOr("peak", DefaultPeak));
    score.Loops = rSource.Find("loop") && rSource.At("loop").AsFlag();
    if (const DataNode* echo = rSource.Find("echo"))
        ReadEcho(*echo, score);
    const DataNode patterns = rSource.Find("patterns") ? rSource.At("patterns") : DataNode();
    for (const DataNode& track : rSource.At("tracks").AsList())
        score.Tracks.push_back(ReadTrack(track, rInstruments, patterns));

    // The default passes, so `At` is reached only when the key exists.
    if (score.Peak <= 0 || score.Peak >= 1)
        rSource.At("peak").Fail("the peak must lie between 0 and 1");
    // Written as a negation so that NaN fails too, as from a tempo of 0 with no beats.
    if (!(score.Seconds() > 0 && score.Seconds() <= LongestClip))
        rSource.Fail(fmt::format("a clip must have notes and last at most {0} s", LongestClip));
    if (score.Loops)
        RequireEqualTracks(score, rSource.At("tracks"));
    return score;
}

} // namespace Orvane::Pack
