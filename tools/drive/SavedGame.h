#pragma once

#include "engine/base/Time.h"

#include <filesystem>
#include <map>

namespace Orvane::Drive {

/// The store's whole content, by key.
using SavedGame = std::map<std::string, std::string>;

/// Lines of a key and its value, which goes on over the indented lines below; # starts a line of comment.
SavedGame ReadSavedGame(const std::filesystem::path& rFile);

/// Each record is stored as the game writes it, with what it leaves out filled in.
void ReplaceStore(const SavedGame& rSavedGame);

/// How far a player has come after the tutorial.
struct Progress {
    /// The planets before it hold one cat of every kind.
    int PlanetID = 1;
    /// Counts by level. The kinds below the best have been met.
    std::map<int, int> Cats;
    double Gold = 0;
    int Diamonds = 0;
    /// Of every technology.
    int TechLevel = 0;
    Time::LocalTime LastPlayed;
};

SavedGame SaveOf(const Progress& rProgress);

/// One cat of each level up to that, for Progress::Cats.
std::map<int, int> OneOfEach(int nBestLevel);

} // namespace Orvane::Drive
