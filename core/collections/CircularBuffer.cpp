/*
 * Queues bytes in a list of chunks of ChunkSize, written at LastIndex in the last chunk and read
 * from FirstIndex in the first. Writing goes through Writable, which opens a chunk when the last
 * is full; reading goes through Readable and then Consume, which retires a chunk once it is used
 * up. Retired chunks wait in mBufferCache for AddLast to use again. The methods take no lock.
 */
#include "core/collections/CircularBuffer.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Orvane::Core {
namespace {

// The sum is made in 64 bits, so a large offset plus a large count cannot overflow.
bool IsInside(ByteView rBuffer, int nOffset, int nCount) {
    return nOffset >= 0 && std::int64_t{nOffset} + nCount <= std::ssize(rBuffer);
}

} // namespace

std::int64_t CircularBuffer::Length() const {
    if (mBufferQueue.empty())
        return 0;
    // Counts the chunks before the last as full and takes off what has been read: 3 chunks with
    // LastIndex 10 and FirstIndex 4 hold 2 * ChunkSize + 6 bytes.
    const std::int64_t length = (std::ssize(mBufferQueue) - 1) * ChunkSize + LastIndex - FirstIndex;
    if (length < 0)
        Log::Error("CircularBuffer count < 0: {0}, {1}, {2}", mBufferQueue.size(), LastIndex, FirstIndex);
    return length;
}

void CircularBuffer::Write(ByteView rBuffer, int nOffset, int nCount) {
    if (nCount <= 0)
        return;
    if (!IsInside(rBuffer, nOffset, nCount))
        throw ArgumentError("{0} bytes from {1} do not lie within a buffer of {2}.", nCount, nOffset, rBuffer.size());
    for (ByteView rest = rBuffer.subspan(nOffset, nCount); !rest.empty();) {
        const Chunk room = Writable();
        const std::size_t count = std::min(rest.size(), room.size());
        std::ranges::copy(rest.first(count), room.begin());
        LastIndex += static_cast<int>(count);
        rest = rest.subspan(count);
    }
}

int CircularBuffer::Read(std::span<std::uint8_t> rBuffer, int nOffset, int nCount) {
    if (!IsInside(rBuffer, nOffset, nCount))
        throw Error("bufferList length < coutn, buffer length: {0} {1} {2}", rBuffer.size(), nOffset, nCount);
    // Asking for more than is held gives a short read, and 0 from an empty buffer.
    const int total = static_cast<int>(std::min<std::int64_t>(nCount, Length()));
    for (int done = 0; done < total;) {
        const Chunk held = Readable();
        const int count = std::min(total - done, static_cast<int>(held.size()));
        std::ranges::copy(held.first(count), rBuffer.begin() + nOffset + done);
        Consume(count);
        done += count;
    }
    return total;
}

int CircularBuffer::ReadByte() {
    std::uint8_t byte = 0;
    return Read({&byte, 1}, 0, 1) == 1 ? byte : -1;
}

Task<> CircularBuffer::WriteAsync(ByteView rBytes) {
    co_return Write(rBytes, 0, static_cast<int>(rBytes.size()));
}

Task<int> CircularBuffer::ReadAsync(std::span<std::uint8_t> rDestination) {
    co_return Read(rDestination, 0, static_cast<int>(rDestination.size()));
}

Task<> CircularBuffer::WriteToAsync(ByteStream& rStream) {
    const Chunk held = Readable();
    co_await rStream.WriteAsync(held);
    // Reached only when the write did not throw, so a failed write leaves its bytes in the buffer.
    // One call passes on at most one chunk.
    Consume(static_cast<int>(held.size()));
}

Task<int> CircularBuffer::ReadFromAsync(ByteStream& rStream) {
    const int count = co_await rStream.ReadAsync(Writable());
    LastIndex += count;
    if (LastIndex == ChunkSize)
        OpenChunk();
    co_return count;
}

void CircularBuffer::Flush() {
    throw NotImplementedError("A CircularBuffer cannot be flushed.");
}

std::int64_t CircularBuffer::Seek(std::int64_t, SeekOrigin) {
    throw NotImplementedError("A CircularBuffer cannot seek.");
}

void CircularBuffer::SetLength(std::int64_t) {
    throw NotImplementedError("The length of a CircularBuffer cannot be set.");
}

void CircularBuffer::AddLast() {
    if (mBufferCache.empty())
        mBufferQueue.emplace_back(ChunkSize);
    else
        mBufferQueue.splice(mBufferQueue.end(), mBufferCache, mBufferCache.begin());
}

void CircularBuffer::RemoveFirst() {
    if (mBufferQueue.empty())
        throw InvalidOperationError("The CircularBuffer holds no chunk.");
    mBufferCache.splice(mBufferCache.end(), mBufferQueue, mBufferQueue.begin());
}

CircularBuffer::Chunk CircularBuffer::First() {
    if (mBufferQueue.empty())
        OpenChunk();
    return mBufferQueue.front();
}

CircularBuffer::Chunk CircularBuffer::Last() {
    if (mBufferQueue.empty())
        OpenChunk();
    return mBufferQueue.back();
}

void CircularBuffer::OpenChunk() {
    AddLast();
    // Callers open a chunk only when the last is full or none is held; otherwise Length would
    // count the unwritten rest of the old one as data.
    LastIndex = 0;
}

CircularBuffer::Chunk CircularBuffer::Readable() {
    const Chunk first = First();
    // A first chunk that is also the last can be read only up to LastIndex, an earlier one to its
    // end.
    return first.subspan(FirstIndex, std::clamp<std::int64_t>(Length(), 0, ChunkSize - FirstIndex));
}

CircularBuffer::Chunk CircularBuffer::Writable() {
    if (LastIndex == ChunkSize)
        OpenChunk();
    const Chunk last = Last();
    return last.subspan(LastIndex);
}

void CircularBuffer::Consume(int nCount) {
    // nCount must not reach past the end of the first chunk, which holds for counts taken from
    // Readable.
    FirstIndex += nCount;
    if (FirstIndex < ChunkSize)
        return;
    FirstIndex = 0;
    RemoveFirst();
}

} // namespace Orvane::Core
