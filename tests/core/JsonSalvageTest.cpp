#include "core/json/JsonSalvage.h"
#include "core/json/JsonArray.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using namespace std::string_literals;

std::string Salvaged(const std::string& rText) {
    const JsonSalvage salvage = SalvageJsonObject(rText);
    return salvage.Object ? salvage.Object->ToString() : "nothing";
}

std::string Repeat(const std::string& rPiece, std::size_t nTimes) {
    std::string text;
    for (std::size_t time = 0; time < nTimes; ++time)
        text += rPiece;
    return text;
}

TEST(JsonSalvage, ReadsWhatIsWholeAroundABreak) {
    const std::pair<std::string, std::string> cases[] = {
        // A quote that is lost shifts every token after it; the members around it are read.
        {R"({"a":"1",#b":"2","c":"3"})", R"({"a":"1","c":"3"})"},
        {R"({"a":"1#,"b":"2","c":"3"})", R"({"b":"2","c":"3"})"},
        {R"({"a":"1","b":"2"#"c":"3"})", R"({"a":"1","b":"2","c":"3"})"},
        {R"({"a":"1";"b":"2"})", R"({"a":"1","b":"2"})"},
        {R"(["a":"1","b":"2"})", R"({"a":"1","b":"2"})"},
        {R"({"a":"1","b":"2"])", R"({"a":"1","b":"2"})"},
        // In a list, a lost element keeps its place; a broken object keeps what is whole of it.
        {R"({"l":["1","2#,"3"],"b":"4"})", R"({"l":["1","null","3"],"b":"4"})"},
        {R"({"l":[{"x":"1","y":"2"},{"x":"3",#y":"4"},{"x":"5","y":"6"}],"b":"7"})",
         R"({"l":[{"x":"1","y":"2"},{"x":"3"},{"x":"5","y":"6"}],"b":"7"})"},
        {R"({"l":[{"x":"1"},#"x":"2"},{"x":"3"}],"b":"4"})", R"({"l":[{"x":"1"},{"x":"2"},{"x":"3"}],"b":"4"})"},
        {R"({"o":{"x":"1",#y":"2"},"b":"3"})", R"({"o":{"x":"1"},"b":"3"})"},
        // A member named again by the damage: the first is kept.
        {R"({"a":"1",#a":"2","a":"3"})", R"({"a":"1"})"},
        // What takes the place of a quote may be a NUL.
        {"{\"a\":\"1\",\0b\":\"2\",\"c\":\"3\"}"s, R"({"a":"1","c":"3"})"},
        {R"({"a":"1","b":"2")", R"({"a":"1","b":"2"})"},
        {R"({"a":"1","b)", R"({"a":"1"})"},
        {"", "nothing"},
        {"{", "nothing"},
        {R"(#"#:#)", "nothing"},
    };
    for (const auto& [text, salvaged] : cases)
        EXPECT_EQ(Salvaged(text), salvaged) << text;
}

TEST(JsonSalvage, NotesARepeatedNameAndWhereTheTextBroke) {
    const JsonSalvage salvage = SalvageJsonObject(R"({"a":"1",#a":"2","a":"3"})");
    ASSERT_TRUE(salvage.Object);
    EXPECT_THAT(salvage.Object->RepeatedNames(), testing::ElementsAre("a"));
    EXPECT_THAT(salvage.Breaks, testing::ElementsAre(9));
}

TEST(JsonSalvage, SurvivesHostileTexts) {
    constexpr std::size_t Times = 5'000;
    // Nesting deeper than is read, which must not use the stack up.
    for (const char* opening : {"[", "{\"x\":"}) {
        const JsonSalvage nested = SalvageJsonObject(R"({"a":)" + Repeat(opening, Times) + R"(,"b":"2"})");
        ASSERT_TRUE(nested.Object) << opening;
        EXPECT_EQ(nested.Object->Get("b")->Value(), "2") << opening;
    }
    // A long list broken near its end keeps all its elements but one.
    const JsonSalvage list = SalvageJsonObject(R"({"l":[)" + Repeat(R"("1",)", Times * 10) + R"("2#,"3"],"b":"4"})");
    ASSERT_TRUE(list.Object);
    EXPECT_EQ(list.Object->Get("l")->Count(), static_cast<int>(Times * 10) + 2);
    EXPECT_EQ(list.Object->Get("b")->Value(), "4");
    // Quotes alone, and a text of nothing but breaks.
    EXPECT_EQ(Salvaged(Repeat("\"", Times)), "nothing");
    EXPECT_EQ(Salvaged("{" + Repeat("#", Times) + "}"), "nothing");
}

} // namespace
} // namespace Orvane::Core
