#pragma once

#include "net/NetTypes.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/tools/leaderboard/TestBoards.h"

#include <gtest/gtest.h>

namespace Game::Leaderboard {

/// A test of the service program, once on each kind of boards.
class ProgramTest : public testing::TestWithParam<StoreKind> {
protected:
    ProgramTest() { Net::RegisterNetTypes(); }

    /// The program's options, with its boards'.
    Orvane::Testing::LeaderboardProcess::Options On(const std::string& rOptions = "", std::string rBefore = "") const {
        return {fmt::format("{0} {1}", mBoards.ProgramOptions(), rOptions), std::move(rBefore)};
    }

    TestBoards mBoards{GetParam()};
};

} // namespace Game::Leaderboard
