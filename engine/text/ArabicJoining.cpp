#include "engine/text/ArabicJoining.h"

#include "engine/text/Characters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace Orvane {
namespace {

constexpr char32_t Hamza = 0x0621;
constexpr char32_t Yeh = 0x064A;
constexpr char32_t Tatweel = 0x0640;
constexpr char32_t Lam = 0x0644;
constexpr char32_t FirstForm = 0xFE80;
constexpr char32_t FirstLamAlef = 0xFEF5;
/// The alefs that lam takes into one sign, in the order of those signs.
constexpr char32_t Alefs[] = {0x0622, 0x0623, 0x0625, 0x0627};

/// How many forms each letter from hamza to yeh has among the presentation forms, which list them in this order:
/// 1 for a letter that joins nothing, 2 for one that joins only the letter before it (isolated, final), 4 for one that
/// joins both (isolated, final, initial, medial), 0 for one that has none.
constexpr std::array<std::uint8_t, Yeh - Hamza + 1> FormCounts = {
    1, 2, 2, 2, 2, 4, 2, 4, 2, 4, 4, 4, 4, 4, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, // hamza to ghain
    0, 0, 0, 0, 0, 0,                                                             // to tatweel
    4, 4, 4, 4, 4, 4, 4, 2, 2, 4,                                                 // feh to yeh
};

int FormCount(char32_t nCode) {
    return nCode >= Hamza && nCode <= Yeh ? FormCounts[nCode - Hamza] : 0;
}

bool JoinsBefore(char32_t nCode) {
    return nCode == Tatweel || FormCount(nCode) >= 2;
}

bool JoinsAfter(char32_t nCode) {
    return nCode == Tatweel || FormCount(nCode) == 4;
}

char32_t IsolatedForm(char32_t nCode) {
    return FirstForm + std::accumulate(FormCounts.begin(), FormCounts.begin() + (nCode - Hamza), char32_t{0});
}

} // namespace

void JoinArabic(std::vector<Letter>& rLetters) {
    // Most texts have no Arabic, and every layout reads its letters again.
    if (std::ranges::none_of(rLetters, [](const Letter& rLetter) { return JoinsBefore(rLetter.Code); }))
        return;
    const auto letterAfter = [&](size_t nIndex) {
        while (++nIndex < rLetters.size() && Characters::IsMark(rLetters[nIndex].Code)) {
        }
        return nIndex;
    };
    std::vector<Letter> joined;
    joined.reserve(rLetters.size());
    char32_t before = 0; // the last letter that is no mark
    for (size_t index = 0; index < rLetters.size(); ++index) {
        Letter letter = rLetters[index];
        const char32_t code = letter.Code;
        if (Characters::IsMark(code)) {
            joined.push_back(letter);
            continue;
        }
        const size_t next = letterAfter(index);
        const char32_t after = next < rLetters.size() ? rLetters[next].Code : 0;
        const bool joinsBefore = JoinsBefore(code) && JoinsAfter(before);
        before = code;
        if (const auto alef = std::ranges::find(Alefs, after); code == Lam && alef != std::end(Alefs)) {
            letter.Code = FirstLamAlef + 2 * static_cast<char32_t>(alef - std::begin(Alefs)) + (joinsBefore ? 1 : 0);
            joined.push_back(letter);
            joined.insert(joined.end(), rLetters.begin() + index + 1, rLetters.begin() + next);
            before = after;
            index = next;
        } else if (const int count = FormCount(code); count > 0) {
            const bool joinsAfter = count == 4 && JoinsBefore(after);
            const int form = joinsAfter ? (joinsBefore ? 3 : 2) : (joinsBefore && count >= 2 ? 1 : 0);
            letter.Code = IsolatedForm(code) + static_cast<char32_t>(form);
            joined.push_back(letter);
        } else {
            joined.push_back(letter);
        }
    }
    rLetters = std::move(joined);
}

} // namespace Orvane
