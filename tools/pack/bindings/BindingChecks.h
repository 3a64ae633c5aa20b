#pragma once

#include "tools/pack/Packing.h"

namespace Orvane::Pack {

/// Has the packer complete each binding component and refuse every path that it does not offer. The running game
/// would take a misspelt property in silence.
void AddBindingChecks(Packing& rPacking);

/// Every path that a binding on the component's object could use, under headings, one a line.
std::string DescribeValidPaths(const Component& rOnObject);

} // namespace Orvane::Pack
