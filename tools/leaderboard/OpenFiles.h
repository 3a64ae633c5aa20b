#pragma once

namespace Game::Leaderboard {

/// Raises the process's limit of open files to the most it may have, so that it can hold as many connections as the
/// operator allows it, and gives the limit.
int RaiseOpenFileLimit();

/// The most connections that fit within the limit of open files, beside those that the service keeps open anyway (its
/// own, and the store's), and no more than the operator wants.
int ConnectionsWithin(int nFileLimit, int nStoreFiles, int nWanted);

} // namespace Game::Leaderboard
