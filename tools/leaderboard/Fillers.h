#pragma once

#include "tools/leaderboard/RedisConnection.h"

#include <filesystem>
#include <string>

namespace Game::Leaderboard {

/// Put the players "filler1" to "fillerN" on a board as each store lays its entries out, scoring 1000 more than their
/// number, named "Filler" with the icon "headIcon0". They bypass the service, which would take minutes to fill a large
/// board on SQLite, so that a test or a measurement can start from one.
void FillRedisBoard(RedisConnection& rRedis, const std::string& rBoard, int nCount);
void FillSqliteBoard(const std::filesystem::path& rFile, const std::string& rBoard, int nCount);

} // namespace Game::Leaderboard
