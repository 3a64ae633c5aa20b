/*
 * Decodes one table row from big-endian bytes, field by field in the order that Columns gives.
 */
#include "game/flow/tables/IRofBase.h"

#include "engine/base/Utf8.h"
#include "engine/platform/BinaryReader.h"

namespace Game {
namespace {

template <class T>
void ReadField(BinaryReader& rReader, T& rField) {
    rField = rReader.ReadBigEndian<T>();
}

// A string is a 32-bit byte count followed by that many bytes: a count of 3 takes 7 bytes in all.
void ReadField(BinaryReader& rReader, std::string& rField) {
    const ByteView bytes = rReader.ReadBytes(rReader.ReadBigEndian<std::uint32_t>());
    // Decoding replaces whatever is not UTF-8.
    rField = Utf8::Encode(Utf8::Decode(AsText(bytes)));
}

} // namespace

int IRofBase::ReadBody(ByteView rData, int nOffset) {
    BinaryReader reader(rData);
    // Skips the earlier rows. With 100 bytes, offset 40 and a row of three 4-byte ints, 48 bytes
    // are left over, so the result is 52.
    reader.ReadBytes(static_cast<std::size_t>(nOffset));
    for (const RofColumn& column : Columns())
        std::visit([&reader](auto* rField) { ReadField(reader, *rField); }, column.Field);
    return static_cast<int>(rData.size() - reader.Rest().size());
}

} // namespace Game
