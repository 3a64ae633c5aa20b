#pragma once

#include "core/serializer/Decimal.h"
#include "engine/platform/BinaryReader.h"

#include <string>

/// Reads what ValueTypeSerialize wrote. A stream that ends early or makes no sense throws FormatError.
namespace Orvane::Core::ValueTypeDeserialize {

template <class T>
T Deserialize(BinaryReader& rReader) {
    return rReader.Read<T>();
}

template <>
char32_t Deserialize<char32_t>(BinaryReader& rReader);
template <>
Decimal Deserialize<Decimal>(BinaryReader& rReader);
template <>
std::string Deserialize<std::string>(BinaryReader& rReader);

} // namespace Orvane::Core::ValueTypeDeserialize
