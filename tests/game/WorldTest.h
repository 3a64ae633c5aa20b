#pragma once

#include "engine/base/Time.h"
#include "game/world/Player.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game::Testing {

using namespace Orvane::Testing;

enum class Tables {
    /// tests/content/world: three planets, room for 20, and a cat of level L on planet P makes L * 10^P gold a second.
    Fixture,
    Shipped,
};

/// Loads the tables and enters a new player into the world, without any scene. The clock is manual and stands still.
class WorldTest : public testing::Test {
protected:
    /// An event's code, then those of its arguments that are numbers or flags.
    using Sent = std::vector<int>;

    explicit WorldTest(Tables nTables = Tables::Fixture);

    /// Drops everything in memory, as a crash does, and enters again with what has been flushed to the same folder.
    void Relaunch();
    /// Writes whatever is dirty.
    static void Save();
    /// Moves the wall clock and the game clock.
    static void Pass(int nSeconds);

    static Player& Me() { return Player::Instance(); }
    static PlayerData& Data() { return Me().Data(); }
    static StageManager& Stages() { return Me().StageMgr; }
    static Map& MapOf(int nPlanetID) { return Deref(Stages().GetPlanetByID(nPlanetID)).Maps.at(0); }
    /// The count of each cat ID that the planet has cats of.
    static std::map<int, int> CatsOn(int nPlanetID);

    /// The world's events since the last call.
    std::vector<Sent> TakeEvents() { return std::exchange(mEvents, {}); }

private:
    void Launch(Time::LocalTime rNow);

    Tables mTables;
    std::vector<Sent> mEvents;
};

} // namespace Game::Testing
