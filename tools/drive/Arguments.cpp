/*
 * Takes a script line apart from the front. mRest is the unread part, kept without blanks at
 * either end, so it is empty exactly when nothing is left to read. It is only a view, so the
 * line's text must outlive the object.
 */
#include "tools/drive/Arguments.h"

#include "engine/base/Errors.h"

#include <charconv>
#include <optional>
#include <utility>

namespace Orvane::Drive {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr char Quote = '"';
/// Far beyond any script's needs, and small enough for every clock and pixel type.
constexpr double LargestNumber = 1e10;

std::string_view Trimmed(std::string_view rText) {
    // For a text of blanks only, the minimum turns "not found" into the full length, and below,
    // npos + 1 wraps to 0, so the result is empty.
    rText.remove_prefix(std::min(rText.find_first_not_of(Blanks), rText.size()));
    return rText.substr(0, rText.find_last_not_of(Blanks) + 1);
}

std::optional<double> AsNumber(std::string_view rWord) {
    double number = 0;
    const auto [end, failure] = std::from_chars(rWord.begin(), rWord.end(), number);
    // The whole word has to be used up, so "12px" is no number. The limit also turns away
    // infinities, and NaN, which fails every comparison.
    const bool isNumber = failure == std::errc() && end == rWord.end() && std::abs(number) <= LargestNumber;
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

Arguments::Arguments(std::string_view rLine) : mRest(Trimmed(rLine)) {}

bool Arguments::NextIsNumber() const {
    // Looks without taking. A quoted "5" is not a number here, though Number would accept it,
    // since Word removes the quotes.
    return AsNumber(mRest.substr(0, mRest.find_first_of(Blanks))).has_value();
}

std::string Arguments::Word() {
    if (IsEmpty())
        throw FormatError("An argument is missing");
    const bool isQuoted = mRest.front() == Quote;
    const size_t start = isQuoted ? 1 : 0;
    const size_t end = isQuoted ? mRest.find(Quote, start) : mRest.find_first_of(Blanks);
    if (isQuoted && end == std::string_view::npos)
        throw FormatError("A quote is not closed");
    std::string word(mRest.substr(start, end - start));
    // Skips the closing quote or the blank that ended the word.
    mRest = end == std::string_view::npos ? "" : Trimmed(mRest.substr(end + 1));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = AsNumber(word);
    if (!number)
        throw FormatError("\"{0}\" is no number", word);
    return *number;
}

Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() {
    if (IsEmpty())
        throw FormatError("A text is missing");
    std::string text(std::exchange(mRest, {}));
    // A lone quote is both first and last character; the size check keeps it as text.
    if (text.size() > 1 && text.front() == Quote && text.back() == Quote)
        text = text.substr(1, text.size() - 2);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty())
        throw FormatError("\"{0}\" is one argument too many", mRest);
}

} // namespace Orvane::Drive
