#pragma once

#include "engine/platform/ByteStream.h"

#include <list>

namespace Orvane::Core {

/// A queue of bytes in fixed chunks. Chunks that have been read are used again, so steady traffic allocates none.
/// One buffer serves one direction: Write with WriteToAsync, or ReadFromAsync with Read. The plain operation may run
/// while the other one waits for its stream.
class CircularBuffer : public ByteStream {
public:
    static constexpr int ChunkSize = 8192;
    using Chunk = std::span<std::uint8_t>;

    enum class SeekOrigin { Begin, Current, End };

    CircularBuffer() { AddLast(); }

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const { return false; }
    std::int64_t Length() const;

    /// A range outside the source throws ArgumentError and stores nothing.
    void Write(ByteView rBuffer, int nOffset, int nCount);
    /// Gives the number of bytes moved. A range outside the destination throws and consumes nothing.
    int Read(std::span<std::uint8_t> rBuffer, int nOffset, int nCount);

    void WriteByte(std::uint8_t nByte) { Write({&nByte, 1}, 0, 1); }
    /// -1 when the buffer is empty.
    int ReadByte();
    Task<> WriteAsync(ByteView rBytes) override;
    Task<int> ReadAsync(std::span<std::uint8_t> rDestination) override;

    /// Sends what the first chunk holds. Buffer and stream must last until the task ends.
    Task<> WriteToAsync(ByteStream& rStream);
    /// Reads once into the last chunk and gives the count, 0 at the end of the stream.
    Task<int> ReadFromAsync(ByteStream& rStream);

    /// A queue has no places to go to: these three throw NotImplementedError.
    void Flush();
    std::int64_t Seek(std::int64_t nOffset, SeekOrigin nOrigin);
    void SetLength(std::int64_t nLength);

    void AddLast();
    void RemoveFirst();
    /// Both open a chunk when there is none.
    Chunk First();
    Chunk Last();

    int FirstIndex = 0;        ///< where reading goes on in the first chunk
    int LastIndex = 0;         ///< where writing goes on in the last chunk; ChunkSize when that is full
    std::int64_t Position = 0; ///< kept for the caller; nothing here uses it

private:
    void OpenChunk();
    /// What the first chunk holds, and the last one has room for.
    Chunk Readable();
    Chunk Writable();
    void Consume(int nCount);

    std::list<Bytes> mBufferQueue;
    std::list<Bytes> mBufferCache;
};

} // namespace Orvane::Core
