/*
 * Appends pieces of text to a string that the caller owns. Each append returns the builder, so
 * calls can be chained, and the caller's string is up to date after each one.
 */
#pragma once

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace Orvane::Core {

/// Chained appends to a text: `StringBuilderExpand(text).T(1).F("{0} cats", 3).N()`.
class StringBuilderExpand {
public:
    explicit StringBuilderExpand(std::string& rText) : mText(rText) {}

    template <class... TArgs>
    StringBuilderExpand& F(fmt::format_string<TArgs...> rFormat, TArgs&&... rArgs) {
        return A(fmt::format(rFormat, std::forward<TArgs>(rArgs)...));
    }

    StringBuilderExpand& A(std::string_view rText) {
        mText += rText;
        return *this;
    }

    StringBuilderExpand& T(int nCount) { return Repeat('\t', nCount); }
    StringBuilderExpand& S(int nCount) { return Repeat(' ', nCount); }
    StringBuilderExpand& L(int nCount) { return Repeat('\n', nCount); }
    StringBuilderExpand& N() { return L(1); }

private:
    StringBuilderExpand& Repeat(char nCharacter, int nCount) {
        // Without the clamp, the cast would turn a count of -1 into an enormous length; as it is,
        // a negative count appends nothing.
        mText.append(static_cast<std::size_t>(std::max(nCount, 0)), nCharacter);
        return *this;
    }

    // Held by reference, so the string must outlive the builder.
    std::string& mText;
};

} // namespace Orvane::Core
