/*
 * Reads the values whose stored form is more than their raw bytes: characters, decimals and texts.
 * Each function takes the parts in the order in which ValueTypeSerialize writes them.
 */
#include "core/serializer/ValueTypeDeserialize.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf8.h"

namespace Orvane::Core::ValueTypeDeserialize {

template <>
char32_t Deserialize<char32_t>(BinaryReader& rReader) {
    // The first byte tells how many follow: for the euro sign, E2 82 AC, two more are read.
    std::string encoded(1, rReader.Read<char>());
    encoded += AsText(rReader.ReadBytes(Utf8::LengthOf(encoded.front()) - 1));
    std::string_view rest = encoded;
    return Utf8::TakeFirst(rest);
}

template <>
Decimal Deserialize<Decimal>(BinaryReader& rReader) {
    Decimal value;
    for (std::uint32_t& word : value.Coefficient)
        word = rReader.Read<std::uint32_t>();
    const auto flags = rReader.Read<std::uint32_t>();
    // The cast keeps the low eight bits and so drops the shifted sign: 0x80020000 becomes 0x8002,
    // then scale 2, and the sign bit makes it negative.
    value.Scale = static_cast<std::uint8_t>(flags >> Decimal::ScaleShift);
    value.IsNegative = flags & Decimal::SignBit;
    if (value.Scale > Decimal::LargestScale)
        throw FormatError("A decimal cannot have the scale {0}.", value.Scale);
    return value;
}

template <>
std::string Deserialize<std::string>(BinaryReader& rReader) {
    return rReader.Read<bool>() ? std::string(rReader.ReadText()) : std::string();
}

} // namespace Orvane::Core::ValueTypeDeserialize
