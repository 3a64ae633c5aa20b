#pragma once

#include "tools/drive/SavedGame.h"

namespace Orvane::Bench {

/// One measurement of the game, which runs in a process of its own and prints what it found.
struct Trial {
    std::string_view Name;
    /// The last planet's cats in the data folder that it starts from, as counts by level.
    std::map<int, int> Cats;
    void (*Run)();
};

/// Throws ArgumentError for an unknown name.
const Trial& TrialNamed(std::string_view rName);

/// What the "steady" trial leaves in its data folder for the floor.
inline constexpr const char* CapturedFrame = "frame.bin";

} // namespace Orvane::Bench
