/*
 * Takes values off the front of the remaining bytes and throws FormatError before a read, a length
 * or the nesting passes its limit.
 */
#include "engine/platform/BinaryReader.h"

#include "engine/base/Errors.h"

namespace Orvane {

BinaryReader::Nesting::Nesting(BinaryReader& rReader) : mReader(rReader) {
    if (mReader.mDepth == DeepestNesting)
        throw FormatError("The data is nested more than {} deep.", DeepestNesting);
    // Raised only after the check: a constructor that throws has no destructor run to lower it
    // again.
    ++mReader.mDepth;
}

ByteView BinaryReader::ReadBytes(std::size_t nCount) {
    if (nCount > mRest.size())
        throw FormatError("The data ends early: {} bytes are needed and {} are left.", nCount, mRest.size());
    // A view into the caller's memory, not a copy, so it lasts only as long as that memory.
    const ByteView bytes = mRest.first(nCount);
    mRest = mRest.subspan(nCount);
    return bytes;
}

std::size_t BinaryReader::ReadLength() {
    constexpr unsigned MostGroups = 5;
    std::size_t length = 0;
    for (unsigned group = 0; group < MostGroups; ++group) {
        const auto byte = Read<std::uint8_t>();
        // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        length |= static_cast<std::size_t>(byte & ~MoreFollows) << (group * GroupBits);
        if (!(byte & MoreFollows))
            return length;
    }
    throw FormatError("A length in the data does not end.");
}

} // namespace Orvane
