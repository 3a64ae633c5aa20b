/*
 * Checks the nodes of a JSON tree without the parser: how objects and arrays change, how they are
 * written and how scalars convert. Some wrong uses are logged and passed over while others throw,
 * and the tests tell the two apart.
 */
#include "core/json/JsonArray.h"
#include "core/json/JsonClass.h"
#include "core/json/JsonData.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using Testing::TookErrors;

template <class T>
Ptr<JsonNode> Data(T rValue) {
    return std::make_shared<JsonData>(rValue);
}

TEST(JsonTree, AnObjectKeepsItsMembersInOrderAndQuotesEveryScalar) {
    JsonClass object;
    EXPECT_EQ(object.ToString(), "{}");
    object.Add("a", Data(1));
    object.Add("b", Data("x"));
    // AddHead puts only a new name in front: b exists, so it gets the value and keeps its place
    // behind a, while c comes first.
    object.AddHead("b", Data(true));
    object.AddHead("c", Data(0.00001));
    object.Add("", Data(2));
    EXPECT_TRUE(TookErrors("JsonClass dict cannot Add empty string key."));
    EXPECT_EQ(object.ToString(), R"({"c":"1E-05","a":"1","b":"True"})");
    EXPECT_EQ(object.Key(), "c");
    EXPECT_EQ(object.Remove("a")->AsInt(), 1);
    EXPECT_THAT(object.Keys(), testing::ElementsAre("c", "b"));
    EXPECT_FALSE(object.Get("a"));
}

TEST(JsonTree, AnArrayHoldsEachNodeOnceAndForgivesBadIndices) {
    JsonArray array;
    const Ptr<JsonNode> one = Data(1);
    array.Add(one);
    // Sameness goes by node, not by value: this node goes in once, but another node with the value
    // 1 is added.
    array.Add(one);
    array.AddHead(one);
    array.Add(Data(1));
    array.AddHead(std::make_shared<JsonClass>());
    // An index past the end appends, a negative one does nothing.
    array.Set(9, Data(2));
    array.Set(-1, Data(3));
    EXPECT_EQ(array.ToString(), R"([{},"1","1","2"])");
    EXPECT_FALSE(array.Get(4));
    EXPECT_TRUE(TookErrors("Index out of size limit, Index = 4, Count = 4"));
    EXPECT_FALSE(array.Remove(4));
    EXPECT_EQ(array.Remove(one), one);
    EXPECT_EQ(array.Count(), 3);

    // An array takes a null element; writing it is what throws.
    array.Set(0, nullptr);
    EXPECT_THROW(array.ToString(), NullError);
}

TEST(JsonTree, EscapesOnlyQuotesBackslashesAndControlCharacters) {
    JsonClass object;
    // The slash, the UTF-8 letter and the lone byte FF pass unchanged.
    object.Add("\"", Data("a\"\\\n\x01/猫\xFF"));
    EXPECT_EQ(object.ToString(), "{\"\\\"\":\"a\\\"\\\\\\n\\u0001/猫\xFF\"}");
}

TEST(JsonTree, ATextThatIsNoNumberIsLoggedAndReadsAsZero) {
    EXPECT_EQ(Data("1.5")->AsDouble(), 1.5);
    EXPECT_EQ(Data("1.5")->AsInt(), 0);
    EXPECT_TRUE(TookErrors("Value: 1.5 is not int type."));
    // 256 cut down to eight bits would be 0 too, so only the log line shows that it was refused.
    EXPECT_EQ(Data(256)->AsByte(), 0);
    EXPECT_TRUE(TookErrors("Value: 256 is not byte type."));
    for (const char* text : {"true", "TRUE", "True", "1"})
        EXPECT_TRUE(Data(text)->AsBool()) << text;
    for (const char* text : {"yes", "0", "2", ""})
        EXPECT_FALSE(Data(text)->AsBool()) << text;
    EXPECT_THROW(JsonClass().AsBool(), NullError);
}

} // namespace
} // namespace Orvane::Core
