#pragma once

namespace Game {

/// Before any record is loaded, takes each saved record that is damaged, empty or lost from the newest generation of
/// the store that holds a good one, and logs which and from when; the damaged store is copied aside first. Where the
/// records so gathered disagree on the planets reached, all of them come from the newest generation that agrees. A
/// record that no generation can replace is left to its table, which starts it afresh.
void RecoverSavedGame();

} // namespace Game
