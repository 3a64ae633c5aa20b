#include "core/json/LexicalAnalysis.h"

#include <algorithm>
#include <array>

namespace Orvane::Core::LexicalAnalysis {
namespace {

using namespace std::string_view_literals;

// Each table has a row for each state, starting in row 0, and a column for each class of character. It holds the next
// state, or one of these two endings.
constexpr int Yes = -1;
constexpr int No = -2;

// clang-format off
constexpr int CommentsStateMatrix[][4] = {
//   /    *   other  line feed
    {1,   No, No,    No},  // start
    {4,   2,  No,    No},  // after the first slash
    {2,   3,  2,     2},   // in a block comment
    {Yes, 3,  2,     2},   // after a star in a block comment
    {4,   4,  4,     Yes}, // in a line comment
};

constexpr int SpecialSymbolMatrix[][2] = {
//   blank  other
    {1,     No},  // start
    {1,     Yes}, // in the run
};

constexpr int StringMatrix[][3] = {
//   quote  backslash  other
    {1,     No,        No},  // start
    {3,     2,         1},   // inside
    {1,     1,         1},   // after a backslash
    {Yes,   Yes,       Yes}, // after the closing quote
};

constexpr int IdentiferMatrix[][4] = {
//   letter  digit  _  other
    {1,      No,    1, No},  // start
    {1,      1,     1, Yes}, // inside
};

constexpr int DigitMatrix[][7] = {
//   0  1-9  e E  .    +    -    other
    {2, 1,   No,  4,   No,  3,   No},  // start
    {1, 1,   6,   4,   Yes, Yes, Yes}, // whole digits
    {1, 1,   6,   4,   Yes, Yes, Yes}, // after a leading zero
    {2, 1,   No,  4,   No,  No,  No},  // after a leading minus
    {5, 5,   6,   Yes, Yes, Yes, Yes}, // after the point
    {5, 5,   6,   Yes, Yes, Yes, Yes}, // fraction digits
    {8, 8,   No,  No,  7,   7,   No},  // after the e
    {8, 8,   No,  No,  No,  No,  No},  // after the exponent's sign
    {8, 8,   Yes, Yes, Yes, Yes, Yes}, // exponent digits
};
// clang-format on

thread_local std::size_t charactersLookedAt = 0;

constexpr std::array Keywords = {"false"sv, "true"sv, "null"sv};
constexpr std::size_t LongestKeyword = std::ranges::max(Keywords, {}, &std::string_view::size).size();

/// The position of the first true condition, or the number of conditions when none holds.
int FirstOf(std::initializer_list<bool> rConditions) {
    return static_cast<int>(std::ranges::find(rConditions, true) - rConditions.begin());
}

bool InRange(char nChar, char nFirst, char nLast) {
    return nChar >= nFirst && nChar <= nLast;
}

int isCommitInputChar(char nChar) {
    return FirstOf({nChar == '/', nChar == '*', nChar != '\n'});
}

int isSpecialSymbolInputChar(char nChar) {
    return FirstOf({"\0\b\t\n\f\r "sv.find(nChar) != std::string_view::npos});
}

int isStringInputChar(char nChar) {
    return FirstOf({nChar == '"', nChar == '\\'});
}

int isIdentifierInputChar(char nChar) {
    return FirstOf({InRange(nChar, 'a', 'z') || InRange(nChar, 'A', 'Z'), InRange(nChar, '0', '9'), nChar == '_'});
}

int isDigitInputChar(char nChar) {
    return FirstOf({nChar == '0', InRange(nChar, '1', '9'), nChar == 'e' || nChar == 'E', nChar == '.', nChar == '+',
                    nChar == '-'});
}

template <class TMatrix>
std::string_view checkLexical(std::string_view rText, int (*rClassOf)(char), const TMatrix& rMatrix, std::size_t nBegin,
                              std::size_t& nEnd) {
    int state = 0;
    for (nEnd = nBegin; nEnd < rText.size(); ++nEnd) {
        ++charactersLookedAt;
        state = rMatrix[state][rClassOf(rText[nEnd])];
        if (state == Yes)
            return rText.substr(nBegin, nEnd - nBegin);
        if (state == No)
            break;
    }
    return {};
}

bool IsKeywordText(std::string_view rWord) {
    return std::ranges::find(Keywords, rWord) != Keywords.end();
}

} // namespace

std::string_view isComment(std::string_view rText, std::size_t nBegin, std::size_t& nEnd) {
    if (checkLexical(rText, isCommitInputChar, CommentsStateMatrix, nBegin, nEnd).empty())
        return {};
    ++nEnd; // The slash or line feed that closes a comment is part of it.
    return rText.substr(nBegin, nEnd - nBegin);
}

std::string_view isSpecialSymbol(std::string_view rText, std::size_t nBegin, std::size_t& nEnd) {
    return checkLexical(rText, isSpecialSymbolInputChar, SpecialSymbolMatrix, nBegin, nEnd);
}

std::string_view isString(std::string_view rText, std::size_t nBegin, std::size_t& nEnd) {
    return checkLexical(rText, isStringInputChar, StringMatrix, nBegin, nEnd);
}

std::string_view isIdentifier(std::string_view rText, std::size_t nBegin, std::size_t& nEnd) {
    return checkLexical(rText, isIdentifierInputChar, IdentiferMatrix, nBegin, nEnd);
}

std::string_view isKeyword(std::string_view rText, std::size_t nBegin, std::size_t& nEnd) {
    // Looking no further than a keyword can reach keeps a long run of letters from being scanned once per letter.
    const std::string_view word = isIdentifier(rText.substr(0, nBegin + LongestKeyword + 1), nBegin, nEnd);
    return IsKeywordText(word) ? word : std::string_view();
}

std::string_view IsNotKeywordIdentifer(std::string_view rText, std::size_t nBegin, std::size_t& nEnd) {
    const std::string_view word = isIdentifier(rText, nBegin, nEnd);
    return IsKeywordText(word) ? std::string_view() : word;
}

std::string_view isDigit(std::string_view rText, std::size_t nBegin, std::size_t& nEnd) {
    return checkLexical(rText, isDigitInputChar, DigitMatrix, nBegin, nEnd);
}

std::size_t CharactersLookedAt() {
    return charactersLookedAt;
}

} // namespace Orvane::Core::LexicalAnalysis
