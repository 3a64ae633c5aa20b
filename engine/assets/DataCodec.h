#pragma once

#include "engine/assets/DataNode.h"
#include "engine/platform/Bytes.h"

/// The packed form of a data tree: a table of its distinct texts, then the nodes, all counts in 7-bit groups.
/// Source lines are kept, so that an error met while the game runs still points at the text to mend.
namespace Orvane::DataCodec {

Bytes Encode(const DataNode& rRoot);

/// Trusts nothing in the bytes: damage throws a `ContentError` that names `rOrigin`.
DataNode Decode(ByteView rBytes, const std::string& rOrigin);

} // namespace Orvane::DataCodec
