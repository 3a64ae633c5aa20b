#pragma once

#include "game/GameTypes.h"
#include "tools/drive/Driver.h"
#include "ui/GameNamespace.h"

#include <gmock/gmock.h>

namespace Game::Testing {

/// The whole game, with its real scene and content, on its first launch.
class LaunchedGameTest : public testing::Test {
public:
    /// Also for a test that launches the game with options of its own.
    static Drive::DriverOptions Options() {
        using namespace std::chrono_literals;
        RegisterTypes();
        return {.Now = std::chrono::local_days(2027y / 3 / 1) + 12h, .Leaderboard = Drive::NoLeaderboard};
    }

protected:
    LaunchedGameTest() { Play.UntilGone("LoadingView"); }

    Drive::Driver Play{Options()};
};

} // namespace Game::Testing
