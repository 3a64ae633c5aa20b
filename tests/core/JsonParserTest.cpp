/*
 * Pins down what the parser accepts, refuses and logs, and checks that damaged or hostile text
 * ends in a tree or a FormatError after a bounded amount of work. Many trees are compared by
 * writing them back with ToString, which quotes each scalar.
 */
#include "core/json/JsonParser.h"

#include "core/json/JsonClass.h"
#include "core/json/JsonData.h"
#include "core/json/LexicalAnalysis.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace Orvane::Core {
namespace {

// The brace, the bracket and the escaped quote inside the name would mislead a reader that does
// not track strings.
constexpr std::string_view Save = R"({"Name":"a}\"]","Techs":[{"ID":"1"},{"ID":2e3}],"Counts":{"10101":null}})";

std::string Repeat(std::string_view rText, std::size_t nTimes) {
    std::string text;
    while (nTimes-- > 0)
        text += rText;
    return text;
}

TEST(JsonParser, ReadsItsOwnDialectAndOrdinaryJson) {
    // The second text is what the tree writes back. A leading plus is dropped while 007 and 1.
    // keep their form; a bare True takes its member with it; an object without a name gives its
    // members to the one around it; a repeated name takes the last value and moves to the end.
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"a":"1","b":[1,2,{}]} )", R"({"a":"1","b":["1","2",{}]})"},
        {"[-0.5,.5,1.,007,1e5,1E+5,1e-5,+5]", R"(["-0.5",".5","1.","007","1e5","1E+5","1e-5","5"])"},
        {R"([true,false,null,""])", R"(["true","false","null",""])"},
        {"/* a **/[1, // b\n2 /***/] // c", R"(["1","2"])"},
        {R"({"a" : 1, 2:3})", R"({"a":"1","2":"3"})"},
        {R"({"a":True})", "{}"},
        {R"({"a":1,{"b":2}})", R"({"a":"1","b":"2"})"},
        {R"({"a":1,"b":2,"a":3})", R"({"b":"2","a":"1"})"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(JsonParser::Parse(text)->ToString(), written) << text;
    // An empty text and one with a comma after its end read as null; they do not throw.
    EXPECT_FALSE(JsonParser::Parse(""));
    EXPECT_FALSE(JsonParser::Parse("[1],"));
    EXPECT_EQ(JsonParser("{ \"a\" /* b */: 1 }").PretreatmentProc(), R"({"a":1})");
}

TEST(JsonParser, NamesTheMembersThatATextRepeats) {
    const auto object = std::dynamic_pointer_cast<JsonClass>(JsonParser::Parse(R"({"a":1,"b":{"c":2,"c":3},"a":4})"));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Get("a")->Value(), "1");
    // Each object notes its own repeats, so the c inside b is not listed here.
    EXPECT_EQ(object->RepeatedNames(), std::vector<std::string>{"a"});
    EXPECT_EQ(std::dynamic_pointer_cast<JsonClass>(object->Get("b"))->RepeatedNames(), std::vector<std::string>{"c"});
    EXPECT_TRUE(std::dynamic_pointer_cast<JsonClass>(JsonParser::Parse(R"({"a":1,"b":2})"))->RepeatedNames().empty());
}

TEST(JsonParser, ResolvesStandardEscapesAndKeepsTheOthers) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(x\"y\\)", "x\"y\\"},    {R"(\/\b\f\n\r\t)", "/\b\f\n\r\t"},      {R"(\u00e9\u732B)", "é猫"},
        {R"(C:\cats)", "C:\\cats"}, {R"(\ud83d\udc08)", "\xF0\x9F\x90\x88"}, {R"(\u12 \ud83d!)", R"(\u12 \ud83d!)"},
    };
    for (const auto& [escaped, text] : cases)
        EXPECT_EQ(JsonParser::Parse(fmt::format("[\"{}\"]", escaped))->Get(0)->AsString(), text);

    // Includes NUL and bytes that are not valid UTF-8: escaping on writing and resolving on
    // reading must cancel out for each of them.
    std::string everyByte(256, 0);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    EXPECT_EQ(JsonParser::Parse("[" + JsonData(everyByte).ToString() + "]")->Get(0)->AsString(), everyByte);
}

TEST(JsonParser, RefusesUnbalancedAndTooDeepText) {
    for (const char* text : {" ", "5", "\"x\"", R"({"a":1}})", "]", R"({"a":[1})", "[1 /* ]"})
        EXPECT_THROW(JsonParser::Parse(text), FormatError) << text;
    for (const char* text : {R"({"a"/*c*/:1})", R"({"a":{5})", "{}{}"}) {
        EXPECT_THROW(JsonParser::Parse(text), FormatError) << text;
        EXPECT_TRUE(Testing::TookErrors("Json grammar error!")) << text;
    }
    const auto nested = [](std::size_t nDepth) { return Repeat("[", nDepth) + Repeat("]", nDepth); };
    EXPECT_TRUE(JsonParser::Parse(nested(JsonParser::MaxDepth)));
    EXPECT_THROW(JsonParser::Parse(nested(JsonParser::MaxDepth + 1)), FormatError);
}

TEST(JsonParser, NoTruncationOfASaveLoads) {
    ASSERT_EQ(JsonParser::Parse(Save)->Count(), 3);
    // Length 0 is left out because an empty text reads as null instead of throwing.
    for (std::size_t length = 1; length < Save.size(); ++length)
        EXPECT_THROW(JsonParser::Parse(Save.substr(0, length)), FormatError) << length;
}

TEST(JsonParser, MangledTextGivesATreeOrAFormatError) {
    constexpr std::string_view Noise = "{}[],:\"\\/*e.-1n \xFF";
    for (int round = 0; round < 5000; ++round) {
        std::string text(Save);
        for (int change = 0; change < 3; ++change)
            text[Random::Range(0, int{Save.size()})] = Noise[Random::Range(0, int{Noise.size()})];
        try {
            // Writing the tree walks through it, so a malformed node would show here; an exception
            // other than FormatError fails the test.
            if (const Ptr<JsonNode> tree = JsonParser::Parse(text))
                tree->ToString();
        } catch (const FormatError&) {
        }
    }
    // How many rounds log an error depends on chance, so the errors are taken out of the log
    // unchecked.
    Testing::LogCapture::Current().TakeErrors();
}

/// The characters looked at while reading the text that `rMake` gives for a length.
template <class TMake>
std::size_t WorkOfReading(const TMake& rMake, std::size_t nLength) {
    const std::string text = rMake(nLength);
    // The counter runs on from call to call, so the difference is the work of this one; a refused
    // text counts as well.
    const std::size_t before = LexicalAnalysis::CharactersLookedAt();
    try {
        JsonParser::Parse(text);
    } catch (const FormatError&) {
    }
    return LexicalAnalysis::CharactersLookedAt() - before;
}

TEST(JsonParser, HostileTextIsReadInLinearTime) {
    constexpr std::size_t Times = 2000;
    EXPECT_EQ(JsonParser::Parse("[" + Repeat("1,", Times) + "1]")->Count(), Times + 1);
    EXPECT_EQ(JsonParser::Parse("[" + Repeat("a", Times) + Repeat("1", Times) + "e]")->Count(), 0);
    for (const char* piece : {"\\\"", "/* ", "//"})
        EXPECT_THROW(JsonParser::Parse("[" + Repeat(piece, Times)), FormatError);

    // Twice the text is twice the work, give or take; text that is read again and again would take four times.
    const std::vector<std::function<std::string(std::size_t)>> hostile = {
        [](std::size_t n) { return "[" + Repeat("1,", n) + "1]"; },
        [](std::size_t n) { return "[" + Repeat("a", n) + Repeat("1", n) + "e]"; },
        [](std::size_t n) { return "[" + Repeat("\\\"", n); },
        [](std::size_t n) { return "[" + Repeat("/* ", n); },
        [](std::size_t n) { return "[" + Repeat("//", n); },
    };
    for (std::size_t text = 0; text < hostile.size(); ++text) {
        const std::size_t once = WorkOfReading(hostile[text], Times);
        // A counter that stood still would pass the next check with 0 <= 100.
        EXPECT_GT(once, 0U) << text;
        // If 2000 repeats cost 4000 looks, 4000 repeats may cost 8100; a quadratic reader would
        // need about 16000.
        EXPECT_LE(WorkOfReading(hostile[text], 2 * Times), 2 * once + 100) << text;
    }
}

} // namespace
} // namespace Orvane::Core
