/*
 * Pins down a dictionary that keeps the order of adding, its untyped view, the indexed variant
 * with its own key list, and the array search helpers. Order is checked through KeysOf, which
 * joins the keys as a walk meets them, so a misplaced key shows as a wrong string.
 */
#include "core/collections/Dict.h"

#include "core/collections/ArrayExpand.h"
#include "core/collections/IndexedDict.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using testing::ElementsAre;
using Letters = Dict<std::string, int>;

std::string KeysOf(const Letters& rDict) {
    std::string keys;
    for (const auto& [key, value] : rDict)
        keys += key;
    return keys;
}

TEST(Dict, AMissingKeyReadsAsTheDefaultAndAddsNothing) {
    Letters dict;
    int value = 9;
    EXPECT_EQ(dict["a"], 0);
    // TryGetValue overwrites its output even when it fails: the 9 becomes the default 0.
    EXPECT_FALSE(dict.TryGetValue("a", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(dict.Remove("a"));
    EXPECT_EQ(dict.Count(), 0);
}

TEST(Dict, KeepsTheOrderOfAddingThroughReplacementAndRemoval) {
    Letters dict{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_THROW(dict.Add("a", 7), ArgumentError);
    EXPECT_EQ(dict["a"], 1);
    // Replacing a value keeps the key's place, so a stays in front; b leaves, and the new d goes
    // to the end, which gives acd.
    dict.Set("a", 5);
    dict.Remove("b");
    dict.Set("d", 4);
    EXPECT_EQ(KeysOf(dict), "acd");
    EXPECT_EQ(dict.First()->Value, 5);
    EXPECT_EQ(dict.LastKey(), "d");
    EXPECT_TRUE(dict.ContainValue(3));
    EXPECT_FALSE(dict.ContainValue(2));
    dict.RemoveFirst();
    dict.RemoveLast();
    EXPECT_EQ(KeysOf(dict), "c");
}

TEST(Dict, AnEmptyOneHasNoEnds) {
    Letters dict;
    EXPECT_FALSE(dict.First());
    EXPECT_FALSE(dict.Last());
    EXPECT_THROW(dict.FirstKey(), InvalidOperationError);
    EXPECT_THROW(dict.RemoveLast(), InvalidOperationError);
}

TEST(Dict, PairsAndClonesAreIndependentOfIt) {
    Letters dict{{"a", 1}};
    // Each step yields a pair of its own, so writing 5 to it does not reach the dictionary, which
    // still equals a = 1 below.
    for (auto&& pair : dict)
        pair.Value = 5;
    Letters clone = dict.Clone();
    clone.Set("a", 2);
    clone.Add("b", 3);
    EXPECT_EQ(dict, (Letters{{"a", 1}}));
    EXPECT_EQ(clone, (Letters{{"a", 2}, {"b", 3}}));
}

TEST(Dict, AnyChangeFailsTheNextStepOfAWalk) {
    // Replacing the value of a present key counts as a change too, though no key comes or goes.
    const std::function<void(Letters&)> changes[] = {
        [](Letters& rDict) { rDict.Add("z", 0); },
        [](Letters& rDict) { rDict.Set("b", 0); },
        [](Letters& rDict) { rDict.Remove("a"); },
        [](Letters& rDict) { rDict.Clear(); },
    };
    for (const auto& change : changes) {
        Letters dict{{"a", 1}, {"b", 2}};
        auto walk = dict.begin();
        change(dict);
        EXPECT_THROW(++walk, InvalidOperationError);
    }
}

TEST(Dict, SortReordersItOrLeavesItWholeWhenTheComparisonFails) {
    Letters dict{{"c", 3}, {"a", 1}, {"b", 2}};
    // The comparison throws in the middle of the sort; the order cab afterwards shows that a
    // failed sort leaves nothing half sorted or lost.
    EXPECT_THROW(dict.Sort([](const auto&, const auto&) -> int { throw Error("no order"); }), Error);
    EXPECT_EQ(KeysOf(dict), "cab");
    dict.Sort([](const auto& rLeft, const auto& rRight) { return rLeft.Value - rRight.Value; });
    EXPECT_EQ(KeysOf(dict), "abc");
}

TEST(Dict, ItsUntypedFaceIsLiveAndTakesOnlyItsOwnTypes) {
    Dict<int, std::string> dict{{1, "a"}, {2, "b"}};
    // Taken before the changes, yet its last pair is c in the end: it looks at the dictionary
    // instead of holding a copy.
    auto origin = dict.OriginCollection();
    IDict& untyped = origin;
    dict.AddObject(Value(3), Value("c"));
    untyped.SetObject(Value(2), Value("x"));
    EXPECT_TRUE(untyped.RemoveObject(Value(1)));
    EXPECT_THROW(untyped.AddObject(Value(3), Value("d")), ArgumentError);
    EXPECT_THROW(untyped.AddObject(Value(), Value("d")), ArgumentError);
    // A 64-bit 5 would fit an int, but the key type must match exactly; nothing is converted.
    EXPECT_THROW(untyped.AddObject(Value(std::int64_t{5}), Value("d")), TypeError);
    EXPECT_EQ(dict, (Dict<int, std::string>{{2, "x"}, {3, "c"}}));
    EXPECT_EQ(untyped.Objects().back().second.As<std::string>(), "c");
}

TEST(Dict, RefusesANullKey) {
    Dict<Ptr<int>, int> dict;
    EXPECT_THROW(dict.Add(nullptr, 1), ArgumentError);
    EXPECT_THROW(dict[nullptr], ArgumentError);
    EXPECT_THROW(dict.Remove(nullptr), ArgumentError);
}

TEST(IndexedDict, KeysFollowAddAndRemoveButNotSet) {
    IndexedDict<std::string, int> dict;
    for (const char* key : {"a", "b", "c"})
        dict.Add(key, 0);
    EXPECT_THROW(dict.Add("a", 1), ArgumentError);
    EXPECT_TRUE(dict.Remove(dict.Keys()[1]));
    EXPECT_FALSE(dict.Remove("b"));
    // Set puts d into the dictionary but not into the key list, so Keys has a and c while the walk
    // gives acd, and Last, which goes by the dictionary, finds d.
    dict.Set("d", 4);
    EXPECT_THAT(dict.Keys(), ElementsAre("a", "c"));
    EXPECT_EQ(KeysOf(dict.Dict()), "acd");
    EXPECT_EQ(dict.Last()->Value, 4);
    dict.Clear();
    EXPECT_TRUE(dict.Keys().empty());
    EXPECT_FALSE(dict.Last());
}

TEST(ArrayExpand, FindsTheFirstMatchOrTheDefault) {
    const std::vector numbers{3, 8, 10};
    const auto isEven = [](int nNumber) { return nNumber % 2 == 0; };
    const auto isNegative = [](int nNumber) { return nNumber < 0; };
    EXPECT_EQ(ArrayExpand::Find(numbers, isEven), 8);
    // The third argument is what a search without a match returns; FindIndex answers -1 instead.
    EXPECT_EQ(ArrayExpand::Find(numbers, isNegative, 42), 42);
    EXPECT_EQ(ArrayExpand::FindIndex(numbers, isNegative), -1);
    EXPECT_TRUE(ArrayExpand::IsValid(numbers, 2));
    EXPECT_FALSE(ArrayExpand::IsValid(numbers, 3));
    EXPECT_FALSE(ArrayExpand::IsValid(numbers, -1));
}

} // namespace
} // namespace Orvane::Core
