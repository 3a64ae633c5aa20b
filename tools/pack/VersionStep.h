#pragma once

#include "tools/pack/Packing.h"

namespace Orvane::Pack {

/// Lists every bundle packed so far in "ABVersion.Bin", and writes that file's digest beside it.
void WriteVersionTable(Packing& rPacking);

} // namespace Orvane::Pack
