#include "engine/text/Breaks.h"

#include "engine/base/Runtime.h"

#include <memory>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

namespace Orvane::Breaks {
namespace {

using Iterator = std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)>;

Iterator Open(UBreakIteratorType nKind) {
    UErrorCode status = U_ZERO_ERROR;
    Iterator iterator(ubrk_open(nKind, "", nullptr, 0, &status), ubrk_close);
    if (U_FAILURE(status))
        iterator.reset();
    return iterator;
}

/// Opening one costs more than most texts take to divide, so they are kept.
struct Iterators {
    Iterator Clusters = Open(UBRK_CHARACTER);
    Iterator Lines = Open(UBRK_LINE);
};

/// Flags the character at each break that the iterator finds in rText; rCodeAt gives the character that each UTF-16
/// unit belongs to.
void Mark(UBreakIterator* rBreaks, std::u16string_view rText, const std::vector<std::int32_t>& rCodeAt,
          std::uint8_t nFlag, std::vector<std::uint8_t>& rFlags) {
    UErrorCode status = U_ZERO_ERROR;
    if (!rBreaks)
        return;
    ubrk_setText(rBreaks, reinterpret_cast<const UChar*>(rText.data()), static_cast<std::int32_t>(rText.size()),
                 &status);
    if (U_FAILURE(status))
        return;
    for (std::int32_t at = ubrk_next(rBreaks); at != UBRK_DONE && at < std::ssize(rText); at = ubrk_next(rBreaks))
        rFlags[rCodeAt[at]] |= nFlag;
}

} // namespace

std::vector<std::uint8_t> Of(std::u32string_view rText) {
    std::u16string units;
    units.reserve(rText.size());
    // The character that each UTF-16 unit belongs to.
    std::vector<std::int32_t> codeAt;
    codeAt.reserve(rText.size());
    for (size_t index = 0; index < rText.size(); ++index) {
        const char32_t code = rText[index];
        if (U16_LENGTH(code) == 2) {
            units += static_cast<char16_t>(U16_LEAD(code));
            units += static_cast<char16_t>(U16_TRAIL(code));
            codeAt.insert(codeAt.end(), 2, static_cast<std::int32_t>(index));
        } else {
            units += static_cast<char16_t>(code);
            codeAt.push_back(static_cast<std::int32_t>(index));
        }
    }
    std::vector<std::uint8_t> flags(rText.size());
    if (rText.empty())
        return flags;
    flags[0] = ClusterStart;
    Iterators& iterators = Runtime::Local<Iterators>();
    Mark(iterators.Clusters.get(), units, codeAt, ClusterStart, flags);
    Mark(iterators.Lines.get(), units, codeAt, LineStart, flags);
    return flags;
}

} // namespace Orvane::Breaks
