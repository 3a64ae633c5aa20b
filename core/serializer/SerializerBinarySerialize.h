#pragma once

#include "core/serializer/SerializerBinary.h"

/// Writes nested records, which may be missing; SerializerBinaryDeserialize reads them back.
namespace Orvane::Core::SerializerBinarySerialize {

/// A flag that tells whether there is a record, and if so its members.
void Serialize(BinaryWriter& rWriter, const Ptr<const SerializerBinary>& rRecord);
/// The same, with the full name of the record's run-time type before its members.
void SerializeDynamic(BinaryWriter& rWriter, const Ptr<const SerializerBinary>& rRecord);

} // namespace Orvane::Core::SerializerBinarySerialize
