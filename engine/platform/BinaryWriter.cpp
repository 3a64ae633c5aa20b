/*
 * Appends everything to the end of one growing buffer, with lengths in the form that
 * BinaryReader::ReadLength undoes.
 */
#include "engine/platform/BinaryWriter.h"

#include "engine/platform/BinaryReader.h"

namespace Orvane {

void BinaryWriter::WriteBytes(ByteView rBytes) {
    mBytes.insert(mBytes.end(), rBytes.begin(), rBytes.end());
}

void BinaryWriter::WriteLength(std::size_t nLength) {
    // 300 becomes 0xAC 0x02: its low 7 bits with the mark, then 300 >> 7 = 2. The cast drops the
    // higher bits.
    for (; nLength >= BinaryReader::MoreFollows; nLength >>= BinaryReader::GroupBits)
        mBytes.push_back(static_cast<std::uint8_t>(nLength | BinaryReader::MoreFollows));
    mBytes.push_back(static_cast<std::uint8_t>(nLength));
}

void BinaryWriter::WriteText(std::string_view rText) {
    WriteLength(rText.size());
    WriteBytes(AsBytes(rText));
}

} // namespace Orvane
