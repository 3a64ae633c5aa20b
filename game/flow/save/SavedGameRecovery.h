#pragma once

namespace Game {

/// The launch's step that makes the saved game whole, once in a run and before any record is loaded. It judges each
/// record of `SavedRecords` by its layout and checksum, and takes each that is damaged, empty or lost from the newest
/// generation of the store that holds a good one, logging which and from when; the damaged store is copied aside
/// first. Where the records so gathered disagree on the planets reached, all of them come from the newest generation
/// that agrees. A record that no generation can replace keeps what of it can be read, and each failing field takes its
/// safe value, logged with the value found; one of which nothing can be read is left to its table, which starts it
/// afresh.
void RecoverSavedGame();

} // namespace Game
