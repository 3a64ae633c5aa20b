/*
 * Writes characters, decimals and texts in the form that ValueTypeDeserialize expects. An empty
 * text is a lone false flag, with no length after it.
 */
#include "core/serializer/ValueTypeSerialize.h"

#include "engine/base/Utf8.h"

namespace Orvane::Core::ValueTypeSerialize {

void Serialize(BinaryWriter& rWriter, char32_t nCharacter) {
    std::string encoded;
    Utf8::Append(encoded, nCharacter);
    rWriter.WriteBytes(AsBytes(encoded));
}

void Serialize(BinaryWriter& rWriter, const Decimal& rValue) {
    for (const std::uint32_t word : rValue.Coefficient)
        rWriter.Write(word);
    // Scale 5 gives 0x00050000 for a positive value and 0x80050000 for a negative one.
    rWriter.Write<std::uint32_t>(rValue.Scale << Decimal::ScaleShift | (rValue.IsNegative ? Decimal::SignBit : 0));
}

void Serialize(BinaryWriter& rWriter, std::string_view rText) {
    rWriter.Write(!rText.empty());
    if (!rText.empty())
        rWriter.WriteText(rText);
}

} // namespace Orvane::Core::ValueTypeSerialize
