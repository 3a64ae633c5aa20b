/*
 * Exercises two containers: DoubleMap, which can be searched from either side because no key and
 * no value occurs twice, and MultiMap, which keeps a list of values under each key, in key order.
 * The tests fix what happens to duplicates, absent entries and null keys, and how MultiMap reuses
 * the lists of removed keys.
 */
#include "core/collections/DoubleMap.h"
#include "core/collections/MultiMap.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using namespace testing;

TEST(DoubleMap, StaysOneToOneThroughAddingAndRemoving) {
    DoubleMap<int, std::string> map;
    // The pairs 2-a and 1-c are dropped because a and 1 are already taken, so 2-b and 3-c still
    // find both their halves free.
    for (const auto& [key, value] : {std::pair{0, ""}, {1, "a"}, {2, "a"}, {1, "c"}, {2, "b"}, {3, "c"}})
        map.Add(key, value);
    EXPECT_EQ(map.GetKeyByValue("a"), 1);
    // Key 1 is paired with a, and b with key 2, yet this holds: the key and the value are looked
    // up separately.
    EXPECT_TRUE(map.Contains(1, "b"));

    // What is absent reads as the default, and must not take the pair of defaults with it.
    map.RemoveByKey(9);
    map.RemoveByValue("z");
    map.RemoveByKey(1);
    map.RemoveByValue("b");
    map.Add(2, "a");
    EXPECT_THAT(map.Keys(), ElementsAre(0, 3, 2));
    EXPECT_THAT(map.Values(), ElementsAre("", "c", "a"));
    EXPECT_EQ(map.GetValueByKey(1), "");

    std::string seen;
    map.ForEach(nullptr);
    map.ForEach([&](int nKey, const std::string& rValue) { seen += std::to_string(nKey) + rValue; });
    EXPECT_EQ(seen, "03c2a");
    map.Clear();
    EXPECT_FALSE(map.ContainsKey(3) || map.ContainsValue("c"));
}

TEST(PairedMaps, NullIsIgnoredByOneAndRefusedByTheOther) {
    DoubleMap<Ptr<int>, Ptr<int>> pairs;
    pairs.Add(nullptr, std::make_shared<int>());
    pairs.Add(std::make_shared<int>(), nullptr);
    pairs.RemoveByKey(nullptr);
    pairs.RemoveByValue(nullptr);
    EXPECT_THAT(pairs.Keys(), IsEmpty());
    EXPECT_EQ(pairs.GetValueByKey(nullptr), nullptr);
    EXPECT_EQ(pairs.GetKeyByValue(nullptr), nullptr);
    EXPECT_THROW((MultiMap<Ptr<int>, int>().Add(nullptr, 1)), ArgumentError);
}

TEST(MultiMap, SortsItsKeysAndDropsOneWithItsLastValue) {
    MultiMap<int, char> map;
    EXPECT_THROW(map.FirstKey(), InvalidOperationError);
    for (const auto& [key, value] : {std::pair{3, 'c'}, {1, 'x'}, {2, 'b'}, {1, 'y'}, {1, 'x'}})
        map.Add(key, value);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_THAT(*map.First().Value, ElementsAre('x', 'y', 'x'));

    EXPECT_FALSE(map.Remove(1, 'b'));
    // Only the first x goes: x y x becomes y x, which is why GetOne then gives y.
    EXPECT_TRUE(map.Remove(1, 'x'));
    EXPECT_EQ(map.GetOne(1), 'y');
    EXPECT_TRUE(map.Remove(1, 'x') && map.Remove(1, 'y'));
    EXPECT_EQ(map.FirstKey(), 2);
    EXPECT_FALSE(map[1] || map.Remove(1) || map.GetOne(1));
    EXPECT_THAT(map.GetAll(1), IsEmpty());
}

TEST(MultiMap, ReusesTheOldestOfUpTo101SpareListsEmptied) {
    constexpr int Count = 102;
    MultiMap<int, int> map;
    std::vector<Ptr<std::vector<int>>> lists;
    for (int key = 0; key < Count; ++key) {
        map.Add(key, key);
        // Holding the pointers keeps the lists alive, so a new list cannot turn up at an old
        // address and pass for a reused one.
        lists.push_back(map[key]);
    }
    for (int key = 0; key < Count; ++key)
        map.Remove(key);
    // Written while the list is spare; the lone 7 at the end shows that a list is emptied before
    // its next use.
    lists[0]->push_back(-1);

    for (int key = 0; key < Count; ++key) {
        map.Add(key, 7);
        // Spares come back in the order they were put away. The 102nd found no room, so key 101
        // gets a new list.
        EXPECT_EQ(map[key] == lists[key], key < 101) << key;
    }
    EXPECT_THAT(map.GetAll(0), ElementsAre(7));
}

} // namespace
} // namespace Orvane::Core
