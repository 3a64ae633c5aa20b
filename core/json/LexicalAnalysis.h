#pragma once

#include <cstddef>
#include <string_view>

/// The recognizers of JSON tokens, each a small table-driven automaton.
///
/// Each gives the token that starts at `nBegin`, or an empty text, and sets `nEnd` to where it stopped: after the
/// token, at the character that ruled it out, or at the end of the text. A token is accepted by the character that
/// follows it, so one that runs to the very end of the text is not recognized.
namespace Orvane::Core::LexicalAnalysis {

std::string_view isComment(std::string_view rText, std::size_t nBegin, std::size_t& nEnd);
/// A run of blanks.
std::string_view isSpecialSymbol(std::string_view rText, std::size_t nBegin, std::size_t& nEnd);
/// A string with its quotes, escapes unresolved.
std::string_view isString(std::string_view rText, std::size_t nBegin, std::size_t& nEnd);
std::string_view isIdentifier(std::string_view rText, std::size_t nBegin, std::size_t& nEnd);
std::string_view isKeyword(std::string_view rText, std::size_t nBegin, std::size_t& nEnd);
std::string_view IsNotKeywordIdentifer(std::string_view rText, std::size_t nBegin, std::size_t& nEnd);
/// A number.
std::string_view isDigit(std::string_view rText, std::size_t nBegin, std::size_t& nEnd);

/// The characters that the recognizers have looked at on this thread so far: the work of reading a text, which grows
/// with the text's length as long as no character is scanned again and again.
std::size_t CharactersLookedAt();

} // namespace Orvane::Core::LexicalAnalysis
