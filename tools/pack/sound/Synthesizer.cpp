/*
 * Renders a score as 16-bit samples. Notes are added one by one into a shared float buffer that
 * grows as needed, then come the echo, the trimmed and faded end, the wrap of a loop, and last the
 * scaling to the wanted peak. The order matters, as each stage works on the sum that the one
 * before left behind.
 */
#include "tools/pack/sound/Synthesizer.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Maths.h"

#include <numbers>
#include <random>

namespace Orvane::Pack {
namespace {

using Wave = std::vector<float>;

constexpr double Rate = AudioClip::SampleRate;
constexpr double Turn = 2 * std::numbers::pi;
constexpr double ConcertPitch = 440;
constexpr double SemitonesPerOctave = 12;
/// Partials above this would be shrill, or fold back as false notes.
constexpr double HighestFrequency = 12'000;
constexpr float Inaudible = 0.002f;
constexpr double ClosingFade = 0.01;

std::size_t Samples(double fSeconds) {
    return static_cast<std::size_t>(std::llround(fSeconds * Rate));
}

// `smoothstep` clamps the fraction, so callers may pass values below 0 or above 1.
double Ramp(double fFraction) {
    return glm::smoothstep(0.0, 1.0, fFraction);
}

// Past 1, during the release, the last pitch holds. With three pitches a fraction of 0.25 gives
// the place 0.5, halfway from the first to the second.
double PitchAt(const std::vector<double>& rPitches, double fFraction) {
    const double place = std::min(fFraction, 1.0) * static_cast<double>(rPitches.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    return std::lerp(rPitches[from], rPitches[std::min(from + 1, rPitches.size() - 1)], place - std::floor(place));
}

double LevelAt(const Instrument::Partial& rPartial, double fTime) {
    return rPartial.Decay > 0 ? rPartial.Level * std::exp(-fTime / rPartial.Decay) : rPartial.Level;
}

/// White noise through a state-variable band-pass filter.
class BandNoise {
public:
    double Next(double fFrequency) {
        constexpr double HighestStable = Rate / 8;
        const double white = 2.0 * static_cast<double>(mSource()) / std::minstd_rand::max() - 1;
        const double step = Turn * std::min(fFrequency, HighestStable) / Rate;
        mLow += step * mBand;
        mBand += step * (white - mLow - mBand);
        return mBand;
    }

private:
    // Default seed, so each note starts the same noise and the output is repeatable.
    std::minstd_rand mSource;
    double mLow = 0;
    double mBand = 0;
};

void AddNote(Wave& rWave, const Score::Track& rTrack, const Phrase::Note& rNote, double fSecondsPerBeat) {
    const Instrument& voice = rTrack.Voice;
    const double held = rNote.Length * fSecondsPerBeat;
    const std::size_t first = Samples(rNote.Start * fSecondsPerBeat);
    const std::size_t count = Samples(held + voice.Release);
    rWave.resize(std::max(rWave.size(), first + count));

    BandNoise noise;
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / Rate;
        const double vibrato = voice.VibratoSemitones * std::sin(Turn * voice.VibratoRate * time);
        const double frequency =
            ConcertPitch * std::exp2((PitchAt(rNote.Pitches, time / held) + vibrato) / SemitonesPerOctave);
        // The phase is summed up instead of computed from the time, so a glide or vibrato bends
        // the wave without a jump.
        phase += Turn * frequency / Rate;

        double sample = LevelAt(voice.Noise, time) * noise.Next(frequency * voice.Noise.Ratio);
        for (const Instrument::Partial& partial : voice.Partials)
            if (frequency * partial.Ratio < HighestFrequency)
                sample += LevelAt(partial, time) * std::sin(phase * partial.Ratio);
        // While the note is held the second argument is at least 1 and its ramp stays full; then
        // it falls to 0 over the release. With 0.5 s held and a release of 0.2 s, argument and
        // ramp are both 0.5 at 0.6 s.
        const double envelope = Ramp(time / voice.Attack) * Ramp(1 - (time - held) / voice.Release);
        rWave[first + index] += static_cast<float>(sample * envelope * rTrack.Level);
    }
}

void AddEcho(Wave& rWave, std::size_t nDelay, float fLevel) {
    // Enough repeats for the level to sink to `Inaudible`: 9 at a level of 0.5.
    const auto repeats = static_cast<std::size_t>(std::ceil(std::log(Inaudible) / std::log(fLevel)));
    rWave.resize(rWave.size() + nDelay * repeats);
    // Must run forwards: the sample read back already holds its own echo, and that makes the
    // repeats.
    for (std::size_t index = nDelay; index < rWave.size(); ++index)
        rWave[index] += rWave[index - nDelay] * fLevel;
}

float PeakOf(const Wave& rWave) {
    // Above 0 even for silence, so that dividing by it is defined.
    float peak = std::numeric_limits<float>::min();
    for (const float sample : rWave)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Drops the tail that nobody would hear and ends on silence.
void Close(Wave& rWave) {
    const float floor = PeakOf(rWave) * Inaudible;
    while (!rWave.empty() && std::abs(rWave.back()) < floor)
        rWave.pop_back();
    for (std::size_t back = 0; back < std::min(Samples(ClosingFade), rWave.size()); ++back)
        rWave[rWave.size() - 1 - back] *= static_cast<float>(Ramp(static_cast<double>(back) / Rate / ClosingFade));
}

Wave Wrapped(const Wave& rWave, std::size_t nLength) {
    Wave loop(nLength);
    for (std::size_t index = 0; index < rWave.size(); ++index)
        loop[index % nLength] += rWave[index];
    return loop;
}

} // namespace

std::vector<std::int16_t> Synthesize(const Score& rScore) {
    Wave wave;
    for (const Score::Track& track : rScore.Tracks)
        for (const Phrase::Note& note : track.Line.Notes)
            AddNote(wave, track, note, rScore.SecondsPerBeat);
    if (rScore.EchoLevel > 0)
        AddEcho(wave, Samples(rScore.EchoBeats * rScore.SecondsPerBeat), rScore.EchoLevel);
    // Before the wrap, because afterwards the trim and the fade would cut into the loop itself.
    Close(wave);
    if (rScore.Loops)
        wave = Wrapped(wave, std::max<std::size_t>(Samples(rScore.Seconds()), 1));

    // Measured after the wrap, where overlapping tails may be louder. A score's peak of 0.4 puts
    // the loudest sample at 13107.
    const float peak = PeakOf(wave);
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    for (const float sample : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(sample / peak * rScore.Peak * INT16_MAX)));
    return samples;
}

} // namespace Orvane::Pack
