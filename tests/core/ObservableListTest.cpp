/*
 * Checks a list that announces changes only when asked: edits go through silently, and listeners
 * run at Refresh in the order they were added. The tests also pin down which indices are refused
 * and how the untyped base, reached through a Value, treats items of a wrong type. ItemsOf copies
 * the list out so that its whole contents can be compared.
 */
#include "core/collections/ObservableList.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using testing::ElementsAre;

struct Row : Object {};
struct Stranger : Object {};

std::vector<int> ItemsOf(const ObservableList<int>& rList) {
    std::vector<int> items(rList.Count());
    rList.CopyTo(items, 0);
    return items;
}

TEST(ObservableList, OnlyRefreshNotifies) {
    ObservableList<int> list({1, 2, 3});
    std::string heard;
    list.ChangedHandler.AddListener([&] { heard += 'a'; });
    list.ChangedHandler.AddListener([&] { heard += 'b'; });
    // The contents go from 1 2 3 4 to 2 1 2 3 4, then 2 9 2 3 4, then 2 9 2 4. Remove(2) takes
    // only the first 2, which leaves 9 2 4.
    list.Add(4);
    list.Insert(0, 2);
    list.Set(1, 9);
    list.RemoveAt(3);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(7));
    EXPECT_THAT(ItemsOf(list), ElementsAre(9, 2, 4));
    list.Clear();
    EXPECT_EQ(heard, "");
    list.Refresh();
    EXPECT_EQ(heard, "ab");
}

TEST(ObservableList, RefusesBadIndicesAndEditsDuringAWalk) {
    ObservableList<int> list({1, 2});
    std::array<int, 2> room{};
    EXPECT_THROW(list.Get(2), ArgumentError);
    EXPECT_THROW(list.RemoveAt(-1), ArgumentError);
    EXPECT_THROW(list.Insert(3, 0), ArgumentError);
    // Two items starting at slot 1 would need three slots, and room has two.
    EXPECT_THROW(list.CopyTo(room, 1), ArgumentError);
    EXPECT_THROW(for (const int item : list) list.Add(item), InvalidOperationError);
}

TEST(ObservableList, ABindingReachesItemsWithoutKnowingTheirType) {
    const auto rows = std::make_shared<ObservableList<Row>>();
    const auto untyped = Value(rows).As<Ptr<ObservableListBase>>();
    const auto row = std::make_shared<Row>();
    EXPECT_EQ(untyped->AddObject(Value(row)), 0);
    EXPECT_EQ(rows->Get(0), row);
    EXPECT_EQ(untyped->GetObject(0).AsObject(), row);
    // An empty Value is merely not found, whereas an object of an unrelated type throws.
    EXPECT_FALSE(untyped->ContainsObject(Value()));
    EXPECT_THROW(untyped->ContainsObject(Value(std::make_shared<Stranger>())), TypeError);
    Value room{std::vector<Ptr<Row>>(2)};
    Value wrongRoom{std::vector<int>(2)};
    untyped->CopyToObject(room, 1);
    EXPECT_THAT(room.As<std::vector<Ptr<Row>>>(), ElementsAre(nullptr, row));
    EXPECT_THROW(untyped->CopyToObject(wrongRoom, 0), TypeError);
    untyped->RemoveObject(Value(row));
    EXPECT_EQ(untyped->Count(), 0);
}

} // namespace
} // namespace Orvane::Core
