/*
 * Turns a line of words into notes with a start, a length and pitches. Each word is a chord, a
 * rest or a `$` pattern, which is read by recursion into the same phrase. `Phrase::Length` is the
 * running clock: new notes start at it, and it moves on after each chord or rest.
 */
#include "tools/pack/sound/Phrase.h"

#include "tools/pack/Words.h"

#include <regex>

namespace Orvane::Pack {
namespace {

constexpr int SemitonesPerOctave = 12;
constexpr int ReferenceOctave = 4;
constexpr int DeepestPattern = 8;

double ReadPitch(const std::string& rText, const DataNode& rLine) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    // Indexed by letter from A to G. Octave numbers change at C, so C4 lies 9 below A4; Bb3 gives
    // 2 - 1 - 12 = -11.
    constexpr int SemitonesFromA[] = {0, 2, -9, -7, -5, -4, -2};
    std::smatch parts;
    if (!std::regex_match(rText, parts, form))
        rLine.Fail(fmt::format("'{0}' is no pitch such as C4, F#5 or Bb3", rText));
    const int accidental = parts[2] == "#" ? 1 : parts[2] == "b" ? -1 : 0;
    return SemitonesFromA[rText[0] - 'A'] + accidental + (std::stoi(parts[3]) - ReferenceOctave) * SemitonesPerOctave;
}

double ReadLength(const std::string& rText, const DataNode& rLine) {
    const std::vector<std::string> parts = Split(rText, "/");
    const auto number = [&](std::size_t nIndex) { return DataNode::Scalar(parts[nIndex], rLine.Where).AsNumber(); };
    if (parts.empty() || parts.size() > 2 || number(0) <= 0 || number(parts.size() - 1) <= 0)
        rLine.Fail(fmt::format("'{0}' is no length such as 2, 1.5 or 1/3", rText));
    return parts.size() == 2 ? number(0) / number(1) : number(0);
}

void AppendChord(Phrase& rPhrase, const std::string& rChord, double fLength, const DataNode& rLine) {
    for (const std::string& voice : Split(rChord, "+")) {
        // All voices of a chord share this start, as the caller moves the clock on afterwards.
        Phrase::Note& note = rPhrase.Notes.emplace_back(Phrase::Note{rPhrase.Length, fLength, {}});
        for (const std::string& pitch : Split(voice, ">"))
            note.Pitches.push_back(ReadPitch(pitch, rLine));
        if (note.Pitches.empty())
            rLine.Fail(fmt::format("'{0}' has no pitch", rChord));
    }
}

void AppendLine(Phrase& rPhrase, const DataNode& rLine, const DataNode& rPatterns, int nDepth) {
    static const std::regex form(R"(([^:*]+)(?::([^*]+))?(?:\*([0-9]{1,3}))?)");
    // A length holds for the words after it until the next one: in `C5:1/2 E5 -` all three last
    // half a beat. A pattern starts again at 1 and does not change the length in the line that
    // uses it.
    double length = 1;
    for (const std::string& word : Split(rLine.AsText(), " \n|")) {
        std::smatch parts;
        if (!std::regex_match(word, parts, form))
            rLine.Fail(fmt::format("cannot read '{0}'", word));
        if (parts[2].matched)
            length = ReadLength(parts[2], rLine);
        const DataNode* pattern = word[0] == '$' ? rPatterns.Find(parts.str(1).substr(1)) : nullptr;
        // A pattern that contains itself would recurse without end; the limit stops it at the
        // ninth nested use.
        if (word[0] == '$' && (!pattern || nDepth == DeepestPattern))
            rLine.Fail(fmt::format("the pattern '{0}' is unknown or contains itself", word));
        for (int left = parts[3].matched ? std::stoi(parts[3]) : 1; left > 0; --left) {
            if (pattern) {
                AppendLine(rPhrase, *pattern, rPatterns, nDepth + 1);
                continue;
            }
            if (parts[1] != "-")
                AppendChord(rPhrase, parts[1], length, rLine);
            rPhrase.Length += length;
        }
    }
}

} // namespace

Phrase Phrase::Read(const DataNode& rLine, const DataNode& rPatterns) {
    Phrase phrase;
    AppendLine(phrase, rLine, rPatterns, 0);
    return phrase;
}

} // namespace Orvane::Pack
