#pragma once

#include "core/serializer/Decimal.h"
#include "engine/platform/BinaryWriter.h"

/// Writes the plain values of a record; ValueTypeDeserialize reads them back.
namespace Orvane::Core::ValueTypeSerialize {

/// A flag, an integer or a real: its little-endian bytes.
template <class T>
requires std::is_arithmetic_v<T>
void Serialize(BinaryWriter& rWriter, T nValue) {
    rWriter.Write(nValue);
}

/// A character: its UTF-8 bytes.
void Serialize(BinaryWriter& rWriter, char32_t nCharacter);
void Serialize(BinaryWriter& rWriter, const Decimal& rValue);
/// A flag that tells whether the text has any bytes, and if so their number and themselves.
void Serialize(BinaryWriter& rWriter, std::string_view rText);

} // namespace Orvane::Core::ValueTypeSerialize
