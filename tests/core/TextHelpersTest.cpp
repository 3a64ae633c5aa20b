/*
 * Tests the text helpers: bytes as hex or UTF-8, a chaining string builder, and numbers as text in
 * both directions. Format writes a number, Parse reads looser input with signs, blanks or commas,
 * and ParseWritten accepts only the spelling that Format would give. Both readers return an empty
 * result for text they refuse.
 */
#include "core/util/BytesExpand.h"
#include "core/util/NumberText.h"
#include "core/util/StringBuilderExpand.h"
#include "engine/base/Errors.h"
#include "engine/platform/Bytes.h"

#include <gmock/gmock.h>

#include <cfloat>

namespace Orvane::Core {
namespace {

TEST(BytesExpand, FormatsAndWritesBytesWithinTheirArray) {
    Bytes bytes{0x00, 0xAB, 0x41, 0x42, 0x07};
    EXPECT_EQ(BytesExpand::ToHex(bytes), "00AB414207");
    // The format applies to each byte on its own, and a plain x does not pad: 00 and 07 become 0
    // and 7.
    EXPECT_EQ(BytesExpand::ToHex(bytes, "x"), "0ab41427");
    EXPECT_EQ(BytesExpand::ToHex(bytes, "D3"), "000171065066007");
    EXPECT_EQ(BytesExpand::ToHex(bytes, 1, 2), "AB41");
    // A start beyond the end passes because the count is negative; below, start 4 with count 2
    // runs past the five bytes and throws.
    EXPECT_EQ(BytesExpand::ToHex(bytes, 9, -1), "");
    EXPECT_EQ(BytesExpand::Utf8ToStr(bytes, 2, 2), "AB");
    EXPECT_THROW(BytesExpand::ToHex(bytes, 4, 2), ArgumentError);
    // An int takes four bytes, so from offset 2 it would need an array of six.
    EXPECT_THROW(BytesExpand::WriteTo(bytes, 2, 1), ArgumentError);
    // 258 is 0x0102 and goes in low byte first; the fifth byte keeps its 7.
    BytesExpand::WriteTo(bytes, 0, 258);
    EXPECT_EQ(bytes, (Bytes{2, 1, 0, 0, 7}));
}

TEST(StringBuilderExpand, ChainsAppends) {
    std::string text = ">";
    // T, S and L append the given number of tabs, spaces and line breaks, and S(-1) adds nothing;
    // N adds one more break.
    StringBuilderExpand(text).T(1).F("{1} {0}", "cats", 3).S(2).A("x").S(-1).L(2).N();
    EXPECT_EQ(text, ">\t3 cats  x\n\n\n");
}

TEST(NumberText, WritesRealsInTheGeneralFormat) {
    // Plain notation holds from 0.0001 up to fifteen digits before the point; outside that range
    // the exponent form takes over, with at least two exponent digits.
    const std::pair<double, const char*> cases[] = {
        {100000000, "100000000"},
        {1234.5, "1234.5"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.3, "0.3"},
        {-1.5e300, "-1.5E+300"},
        {HUGE_VAL, "Infinity"},
        {std::nan(""), "NaN"},
        // More digits only where 15 would read back as another number, the largest finite one among them.
        {0.1 + 0.2, "0.30000000000000004"},
        {DBL_MAX, "1.7976931348623157E+308"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberText::Format(number), text);
    // Among the largest numbers, 15 digits round up beyond the range.
    for (double number = DBL_MAX; number > 1.7976931348623e308; number = std::nextafter(number, 0.0))
        EXPECT_EQ(NumberText::ParseWritten<double>(NumberText::Format(number)), number) << NumberText::Format(number);
    // A float gets seven digits and no extra ones, so 12345678 comes out rounded and does not read
    // back as the same number.
    EXPECT_EQ(NumberText::Format(0.1f), "0.1");
    EXPECT_EQ(NumberText::Format(12345678.0f), "1.234568E+07");
}

TEST(NumberText, ReadsOnlyWholeNumbersInRange) {
    EXPECT_EQ(NumberText::Parse<int>(" +007 "), 7);
    EXPECT_EQ(NumberText::Parse<int>("-2147483648"), INT_MIN);
    for (const char* text : {"", "-", "+-1", "1.5", "1 2", "0x10", "2147483648"})
        EXPECT_FALSE(NumberText::Parse<int>(text)) << text;
    EXPECT_FALSE(NumberText::Parse<std::uint8_t>("-1"));

    EXPECT_EQ(NumberText::Parse<double>("-1,234.5"), -1234.5);
    EXPECT_EQ(NumberText::Parse<double>(".5E+1"), 5);
    // Infinity has to be spelled out: inf is refused, and so is 1e999, which does not turn into
    // infinity by overflow.
    EXPECT_EQ(NumberText::Parse<double>("-Infinity"), -HUGE_VAL);
    for (const char* text : {".", "1e", "--1", "inf", "1e999", "1.5x"})
        EXPECT_FALSE(NumberText::Parse<double>(text)) << text;
}

TEST(NumberText, ReadsAsWrittenOnlyWhatItWrites) {
    EXPECT_EQ(NumberText::ParseWritten<int>("-5"), -5);
    EXPECT_EQ(NumberText::ParseWritten<std::int64_t>("0"), 0);
    // The number has sixteen digits before the point, so the exponent form is the one that Format
    // writes.
    EXPECT_EQ(NumberText::ParseWritten<double>("1.23456789012346E+15"), 1.23456789012346E+15);
    EXPECT_EQ(NumberText::ParseWritten<double>("1234.5"), 1234.5);
    // The spelling alone is enough to be refused: 05 and +5 mean 5, but only 5 itself would be
    // read.
    for (const char* text : {"+5", " 5", "5 ", "05", "-0", "1,000", "5.0", "1e1"})
        EXPECT_FALSE(NumberText::ParseWritten<int>(text)) << text;
    for (const char* text : {"+5", " 5 ", "1,000,000", "1.50", "1e+15", "1E15", "0.0", ".5", "-0"})
        EXPECT_FALSE(NumberText::ParseWritten<double>(text)) << text;
    // Every number that it writes reads back as that number.
    for (const double value : {0.1 + 0.2, 1e15, 1e-5, 123456789.123456789, 1.79769313486231e308})
        EXPECT_EQ(NumberText::Format(*NumberText::ParseWritten<double>(NumberText::Format(value))),
                  NumberText::Format(value));
}

} // namespace
} // namespace Orvane::Core
