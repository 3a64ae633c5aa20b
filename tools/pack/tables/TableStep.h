#pragma once

namespace Orvane::Pack {

struct Packing;

/// Writes the game's configuration tables from tables/<name>.csv or tables/<name>/*.csv, checking the sprites and texts
/// that they name, and has the text IDs of templates checked later.
void PackTables(Packing& rPacking);

} // namespace Orvane::Pack
