#pragma once

#include "tools/pack/Packing.h"

namespace Orvane::Pack {

/// Makes a bundle of each file in views/, stage/, data/ and levels/, and the built-in bundle of scenes/ and
/// builtin.yaml. Whatever these refer to must have been packed.
void PackObjects(Packing& rPacking);

} // namespace Orvane::Pack
