/*
 * Renders small scores written as YAML text and measures the samples, then loads the packed game
 * sounds and holds them to limits on length and loudness. Pitch is read by counting cycles,
 * loudness as the largest amplitude and clicks as sudden bends, so no reference recording is
 * needed. The measuring helpers take spans, which lets a test look at a slice of time cut out in
 * fractions of the sample rate.
 */
#include "engine/audio/AudioClip.h"
#include "tests/support/Content.h"
#include "tests/support/Failure.h"
#include "tools/pack/Yaml.h"
#include "tools/pack/sound/Synthesizer.h"

#include <gmock/gmock.h>

namespace Orvane::Pack {
namespace {

using namespace testing;
using Samples = std::span<const std::int16_t>;

constexpr int Rate = AudioClip::SampleRate;

// The only instrument a score can name here is sine. Faults in the score are reported under the
// name "score", which the refusal test relies on.
std::vector<std::int16_t> Play(const std::string& rScore) {
    return Synthesize(Score::Read(ParseYaml(rScore, "score"), ParseYaml("sine: {partials: [[1, 1, 0]]}", "")));
}

// A plain wave crosses upwards once per cycle, so over one second of samples the count is the
// frequency in hertz.
int RisingCrossings(Samples rSamples) {
    int count = 0;
    for (std::size_t index = 1; index < rSamples.size(); ++index)
        count += rSamples[index - 1] < 0 && rSamples[index] >= 0;
    return count;
}

// Works in int, because the negative of -32768 does not fit into 16 bits. The span must not be
// empty.
int Peak(Samples rSamples) {
    return std::max<int>(std::ranges::max(rSamples), -std::ranges::min(rSamples));
}

/// The sharpest bend in the wave, which is what a click is.
int SharpestBend(Samples rSamples) {
    // Stays 0 for fewer than three samples. The run 10, 20, 30 bends by 0, while 10, 20, 0 bends
    // by 30.
    int sharpest = 0;
    for (std::size_t index = 2; index < rSamples.size(); ++index)
        sharpest = std::max(sharpest, std::abs(rSamples[index] - 2 * rSamples[index - 1] + rSamples[index - 2]));
    return sharpest;
}

TEST(Synthesizer, PlaysPitchesRestsGlidesAndPatternsInTime) {
    const std::vector<std::int16_t> played = Play(R"(
tempo: 120
peak: 0.5
patterns: {high: "A5:1"}
tracks: [{instrument: sine, notes: "A4:2 - | $high*2 C4 A3>A4"}]
)");
    // At tempo 120 a beat lasts half a second, so the two beats of A4:2 fill the first window, and
    // the rest, the doubled pattern, C4 and the glide fill one window each.
    const auto second = [&played](int nIndex) { return Samples(played).subspan(nIndex * Rate, Rate); };
    EXPECT_NEAR(RisingCrossings(second(0)), 440, 2);
    // The first tenth of the rest is left out, as the A4 may still be dying away there.
    EXPECT_EQ(Peak(second(1).last(Rate * 9 / 10)), 0);
    EXPECT_NEAR(RisingCrossings(second(2)), 880, 2);
    EXPECT_NEAR(RisingCrossings(second(3)), 261.6, 3);
    // A glide that rises evenly in pitch from 220 to 440 Hz averages 220 / ln 2, about 317 cycles
    // in its second.
    EXPECT_NEAR(RisingCrossings(second(4)), 220 / std::log(2), 3);
    EXPECT_NEAR(Peak(played), INT16_MAX / 2, 1);
}

TEST(Synthesizer, ALoopCarriesItsLastRingIntoItsStart) {
    // The rest takes the first second and C4 the last. The echo, a beat later at half strength,
    // would fall after the end and has to wrap round into the rest instead of lengthening the
    // clip.
    const auto loop = Play("{tempo: 60, loop: true, echo: [1, 0.5], tracks: [{instrument: sine, notes: '- C4'}]}");
    ASSERT_EQ(loop.size(), 2u * Rate);
    EXPECT_NEAR(Peak(Samples(loop).subspan(Rate / 4, Rate / 2)), Peak(loop) / 2, Peak(loop) / 5);
}

TEST(Synthesizer, RefusesWhatItCannotPlay) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"{instrument: tuba, notes: C4}", "unknown instrument 'tuba'"},
        {"{instrument: sine, notes: H4}", "'H4' is no pitch"},
        {"{instrument: sine, notes: 'C4:1/0'}", "'1/0' is no length"},
        {"{instrument: sine, notes: $verse}", "the pattern '$verse' is unknown"},
        {"{instrument: sine, notes: C4*4}, {instrument: sine, notes: C4*3}", "this track of a loop has 3 beats"},
    };
    for (const auto& [tracks, reason] : mistakes) {
        // The tracks stand on the third line of the score, hence score:3 in the expected messages.
        const std::string score = fmt::format("tempo: 60\nloop: true\ntracks: [{0}]", tracks);
        EXPECT_THAT(Testing::FailureOf([&] { Play(score); }), StartsWith(fmt::format("score:3: {0}", reason)));
    }
}

TEST(GameSounds, EffectsAreShortAndSoftAndBeginAndEndInSilence) {
    for (const char* name : {"commonButton", "ui_open", "ui_close", "right_menu_open", "right_menu_close",
                             "cat_spawn_box", "cat_compound", "poo01", "turn_table_round"}) {
        SCOPED_TRACE(name);
        const auto clip = Testing::LoadAsset<AudioClip>("game/sound.ab", name);
        const Samples samples = Deref(clip).Samples();
        // One side is a std::string so that the characters are compared and not two addresses.
        EXPECT_LT(clip->Length(), name == std::string("turn_table_round") ? 4.5 : 1.2);
        EXPECT_THAT(Peak(samples), AllOf(Gt(INT16_MAX / 5), Lt(INT16_MAX / 2)));
        EXPECT_LT(Peak(samples.first(4)), 50);
        EXPECT_LT(Peak(samples.last(4)), 50);
    }
}

TEST(GameSounds, TheMusicIsLongAndLoopsWithoutASeam) {
    const auto music = Testing::LoadAsset<AudioClip>("game/sound.ab", "main_loop");
    const Samples samples = Deref(music).Samples();
    EXPECT_GE(music->Length(), 30);
    EXPECT_LT(Peak(samples), INT16_MAX / 2);

    const Samples ending = samples.last(Rate / 20);
    // The last two samples and the first two, in the order a looping player reaches them, so both
    // bends measured here span the join.
    const std::int16_t seam[] = {ending.rbegin()[1], ending.back(), samples[0], samples[1]};
    // A silent ending could pass the bend check below with an audible gap, so the ending must have
    // sound in it.
    EXPECT_GT(Peak(ending), Peak(samples) / 20) << "no gap before the seam";
    EXPECT_LE(SharpestBend(seam), SharpestBend(ending));
}

} // namespace
} // namespace Orvane::Pack
