#pragma once

#include "framework/assets/ABVersion.h"

/// The version table's collections in a stream: a flag that tells whether there is one, a count, and the items.
namespace Orvane::Framework::CommonSerializer {

void Serialize(BinaryWriter& rWriter, const std::optional<ABVersionEntry::Names>& rNames);
void Serialize(BinaryWriter& rWriter, const std::optional<ABVersion::Table>& rTable);

/// A count that the bytes left cannot hold throws FormatError. So does a negative one for a list; a table reads as
/// empty.
void Deserialize(BinaryReader& rReader, std::optional<ABVersionEntry::Names>& rNames);
void Deserialize(BinaryReader& rReader, std::optional<ABVersion::Table>& rTable);

} // namespace Orvane::Framework::CommonSerializer
