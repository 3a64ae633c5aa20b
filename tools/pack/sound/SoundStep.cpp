/*
 * Reads the clips of the sound folder into scores, then hands the output one bundle with the text
 * it is made from and a function that synthesizes it. The scores are parsed before that function
 * is passed on, so mistakes in the content surface even if it is not run.
 */
#include "tools/pack/sound/SoundStep.h"

#include "engine/assets/BundleFormat.h"
#include "tools/pack/sound/Synthesizer.h"

namespace Orvane::Pack {
namespace {

constexpr const char* SoundBundle = "game/sound.ab";
constexpr const char* InstrumentsFile = "sounds/instruments.yaml";

Entries SynthesizeAll(const std::map<std::string, Score>& rScores) {
    Entries entries;
    for (const auto& [name, score] : rScores) {
        const std::vector<std::int16_t> samples = Synthesize(score);
        const auto* first = reinterpret_cast<const std::uint8_t*>(samples.data());
        entries.push_back(
            MakeEntry(name, BundleFormat::ClipEnding, Bytes(first, first + std::span(samples).size_bytes())));
    }
    return entries;
}

} // namespace

void PackSounds(Packing& rPacking) {
    const DataNode instruments = rPacking.Content.ReadYaml(InstrumentsFile);
    std::map<std::string, Score> scores;
    std::string inputs;
    for (const std::filesystem::path& file : rPacking.Content.FilesIn("sounds", ".yaml")) {
        // Comes before the skip, since the instruments shape the clips as well.
        inputs += rPacking.Content.ReadText(file);
        if (file == InstrumentsFile)
            continue;
        const DataNode clips = rPacking.Content.ReadYaml(file);
        for (const DataNode& clip : clips.AsMap())
            if (!scores.emplace(clip.Key, Score::Read(clip, instruments)).second)
                clip.Fail(fmt::format("there is another clip named '{0}'", clip.Key));
    }
    // The function refers to the local `scores`, so it must be called before `PackSounds` returns.
    if (!scores.empty())
        rPacking.Output.WriteAll({{SoundBundle, inputs, [&scores] { return SynthesizeAll(scores); }}});
}

} // namespace Orvane::Pack
