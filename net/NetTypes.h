#pragma once

namespace Game::Net {

/// Registers the leaderboard's records and the network messages, and the layers above.
void RegisterNetTypes();

} // namespace Game::Net
