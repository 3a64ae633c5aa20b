/*
 * Writes characters as UTF-8 and reads them back, then feeds in broken bytes. The four sample
 * characters take one, two, three and four bytes.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(Utf8, WritesAndReadsCharactersOfEveryLength) {
    const std::u32string characters = U"a\u00E9\u732B\U0001F408";
    std::string text;
    for (const char32_t character : characters)
        Utf8::Append(text, character);
    EXPECT_EQ(text, "aé猫\xF0\x9F\x90\x88");

    std::u32string read;
    // The loop ends only because TakeFirst also removes what it has read from the view.
    for (std::string_view rest = text; !rest.empty();)
        read += Utf8::TakeFirst(rest);
    EXPECT_TRUE(read == characters);
}

TEST(Utf8, BrokenBytesReadAsTheReplacementAndSpareWhatFollows) {
    // These are a stray continuation byte, a sequence cut short, an overlong form and a byte UTF-8
    // never uses.
    for (std::string_view text : {"\x80!", "\xE7\x8C!", "\xC0\x80!", "\xFF!"}) {
        EXPECT_EQ(Utf8::TakeFirst(text), Utf8::Replacement);
        EXPECT_EQ(text, "!");
    }
}

} // namespace
} // namespace Orvane
