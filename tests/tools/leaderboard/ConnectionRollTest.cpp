#include "tools/leaderboard/ConnectionRoll.h"

#include <gmock/gmock.h>

namespace Game::Leaderboard {
namespace {

using Room = ConnectionRoll::Room;

/// Two in all and one from each address, or three in all and two from each.
class ConnectionRollTest : public testing::Test {
protected:
    ConnectionRoll mRoll{3, 2};
};

TEST_F(ConnectionRollTest, PushesOutTheOldestWaitingConnectionOfTheCapThatIsFull) {
    const ConnectionRoll::Id first = mRoll.Enter("a");
    EXPECT_TRUE(mRoll.RoomFor("a").IsFree);
    EXPECT_EQ(mRoll.RoomFor("a").PushedOut, 0U);
    const ConnectionRoll::Id second = mRoll.Enter("a");

    // The address is full: its own oldest makes room.
    EXPECT_TRUE(mRoll.RoomFor("a").IsFree);
    EXPECT_EQ(mRoll.RoomFor("a").PushedOut, first);
    EXPECT_EQ(mRoll.RoomFor("b").PushedOut, 0U);
    const ConnectionRoll::Id third = mRoll.Enter("b");

    // All are full: the oldest of all makes room, whatever its address.
    EXPECT_EQ(mRoll.RoomFor("c").PushedOut, first);
    mRoll.Complete(first);
    EXPECT_EQ(mRoll.RoomFor("c").PushedOut, second);
    EXPECT_EQ(mRoll.RoomFor("a").PushedOut, second);
    mRoll.Leave(second);
    EXPECT_EQ(mRoll.RoomFor("c").PushedOut, 0U);
    EXPECT_EQ(mRoll.Count(), 2);

    mRoll.Enter("c");
    EXPECT_EQ(mRoll.RoomFor("d").PushedOut, third);
}

TEST_F(ConnectionRollTest, RefusesOnlyWhenEveryConnectionOfTheFullCapIsBeingAnswered) {
    const ConnectionRoll::Id first = mRoll.Enter("a");
    const ConnectionRoll::Id second = mRoll.Enter("a");
    mRoll.Complete(first);
    mRoll.Complete(second);
    EXPECT_FALSE(mRoll.RoomFor("a").IsFree);
    EXPECT_TRUE(mRoll.RoomFor("b").IsFree);

    mRoll.Complete(mRoll.Enter("b"));
    EXPECT_FALSE(mRoll.RoomFor("c").IsFree);

    mRoll.Leave(first);
    mRoll.Leave(first);
    EXPECT_EQ(mRoll.Count(), 2);
    EXPECT_TRUE(mRoll.RoomFor("a").IsFree);
    EXPECT_TRUE(mRoll.RoomFor("c").IsFree);
}

} // namespace
} // namespace Game::Leaderboard
