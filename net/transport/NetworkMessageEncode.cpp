/*
 * Does the bounds-checked copying beneath the field encoders. Writes go through Put and reads
 * through Take; both check the range first and move the offset only afterwards, so a refused copy
 * leaves it in place.
 */
#include "net/transport/NetworkMessageEncode.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf8.h"

namespace Orvane::Framework {
namespace {

// A negative offset is ruled out first, as it would become a huge unsigned number in the sum.
// Ending exactly at the end fits: 4 bytes at 5 in a buffer of 9.
bool Fits(std::size_t nCount, ByteView rBuffer, int nOffset) {
    return nOffset >= 0 && nOffset + nCount <= rBuffer.size();
}

} // namespace

void NetworkMessageEncode::SerializeSTR(std::string_view rText, Buffer rBuffer, int& nOffset) {
    // The count is of bytes, not characters. If the text then does not fit, the offset has already
    // moved past the count.
    SerializeN32(static_cast<int>(rText.size()), rBuffer, nOffset);
    Put(AsBytes(rText), rBuffer, nOffset);
}

std::string NetworkMessageEncode::DeserializeSTR(ByteView rBuffer, int& nOffset) {
    const int count = DeserializeCount(rBuffer, nOffset);
    return Utf8::Encode(Utf8::Decode(AsText(Take(count, rBuffer, nOffset))));
}

int NetworkMessageEncode::DeserializeCount(ByteView rBuffer, int& nOffset) {
    const int count = DeserializeN32(rBuffer, nOffset);
    if (count < 0 || !Fits(count, rBuffer, nOffset))
        throw FormatError("A count of {0} is impossible with {1} bytes left.", count, rBuffer.size() - nOffset);
    return count;
}

void NetworkMessageEncode::Put(ByteView rBytes, Buffer rBuffer, int& nOffset) {
    if (!Fits(rBytes.size(), rBuffer, nOffset))
        throw ArgumentError("{0} bytes at {1} do not fit a buffer of {2}.", rBytes.size(), nOffset, rBuffer.size());
    std::ranges::copy(rBytes, rBuffer.begin() + nOffset);
    nOffset += static_cast<int>(rBytes.size());
}

ByteView NetworkMessageEncode::Take(std::size_t nCount, ByteView rBuffer, int& nOffset) {
    if (!Fits(nCount, rBuffer, nOffset))
        throw FormatError("A message of {0} bytes has no {1} bytes at {2}.", rBuffer.size(), nCount, nOffset);
    // A view into rBuffer, not a copy.
    const ByteView taken = rBuffer.subspan(nOffset, nCount);
    nOffset += static_cast<int>(nCount);
    return taken;
}

} // namespace Orvane::Framework
