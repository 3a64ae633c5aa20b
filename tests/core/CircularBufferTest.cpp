/*
 * Checks a chunked byte queue against a plain deque, then its chunk handling, stream transfers and
 * range checks. Other buffers serve as streams where a transfer may end at once; SlowStream is
 * used where the test must act while one is pending. The expected sizes rest on a ChunkSize of
 * 8192.
 */
#include "core/collections/CircularBuffer.h"

#include "tests/support/Failure.h"

#include <gmock/gmock.h>

#include <deque>
#include <random>

namespace Orvane::Core {
namespace {

constexpr int ChunkSize = CircularBuffer::ChunkSize;

/// A stream whose operations end when the test says so.
struct SlowStream : ByteStream {
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    // Each call replaces the source, so a test has to complete Reading after the call; a result
    // set earlier would be thrown away.
    Task<int> ReadAsync(std::span<std::uint8_t>) override { return (Reading = {}).GetTask(); }
    Task<> WriteAsync(ByteView rBytes) override {
        Sizes.push_back(rBytes.size());
        return (Writing = {}).GetTask();
    }

    CompletionSource<int> Reading;
    CompletionSource<> Writing;
    std::vector<std::size_t> Sizes;
};

TEST(CircularBuffer, KeepsBytesInOrderAcrossEveryKindOfChunkBoundary) {
    constexpr int Sizes[] = {0, 1, 2, ChunkSize - 1, ChunkSize, ChunkSize + 1, 20000};
    std::mt19937 chance(1);
    CircularBuffer sent, wire, received;
    std::deque<std::uint8_t> expected;
    for (int round = 0; round < 200; ++round) {
        // One spare byte at the front makes the offset 1 matter: a Write or Read that ignored it
        // would shift the data.
        Bytes bytes(1 + Sizes[chance() % std::size(Sizes)]);
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(chance()); });
        sent.Write(bytes, 1, static_cast<int>(bytes.size()) - 1);
        expected.insert(expected.end(), bytes.begin() + 1, bytes.end());

        sent.WriteToAsync(wire).Result();
        received.ReadFromAsync(wire).Result();

        const int wanted = Sizes[chance() % std::size(Sizes)];
        const std::int64_t held = received.Length();
        bytes.resize(wanted + 1);
        const int count = received.Read(bytes, 1, wanted);
        ASSERT_EQ(count, std::min<std::int64_t>(wanted, held));
        ASSERT_TRUE(std::equal(expected.begin(), expected.begin() + count, bytes.begin() + 1));
        expected.erase(expected.begin(), expected.begin() + count);
        ASSERT_EQ(sent.Length() + wire.Length() + received.Length(), std::ssize(expected));
    }
}

TEST(CircularBuffer, OpensAChunkOnlyWhenNeededAndReusesIt) {
    CircularBuffer buffer;
    Bytes chunk(ChunkSize);
    const std::uint8_t* first = buffer.First().data();
    buffer.Write(chunk, 0, ChunkSize);
    EXPECT_EQ(buffer.LastIndex, ChunkSize);
    // A full chunk stays the last one until another byte comes, which opens the second chunk.
    buffer.WriteByte(7);
    EXPECT_EQ(buffer.LastIndex, 1);

    buffer.Read(chunk, 0, ChunkSize);
    // The first chunk is now empty. This write puts ChunkSize - 1 bytes behind the 7 and its last
    // byte into a further chunk, for which the memory of the first is used again.
    buffer.Write(chunk, 0, ChunkSize);
    EXPECT_EQ(buffer.Last().data(), first);
    EXPECT_EQ(buffer.ReadByte(), 7);
    buffer.Read(chunk, 0, ChunkSize);
    EXPECT_EQ(buffer.ReadByte(), -1);
}

TEST(CircularBuffer, MovesOnOnlyOnceTheStreamHasSucceeded) {
    const std::exception_ptr broken = std::make_exception_ptr(IoError("broken"));
    CircularBuffer buffer;
    SlowStream stream;
    buffer.Write(Bytes(10000), 0, 10000);

    const Task<> failed = buffer.WriteToAsync(stream);
    stream.Writing.TrySetException(broken);
    EXPECT_THROW(failed.Result(), IoError);
    EXPECT_EQ(buffer.Length(), 10000);

    // The failed write left all 10000 bytes, so 8192 go out again. Then 1808 are left plus the 1
    // added meanwhile, which makes 1809. The byte added during the second write is not part of it
    // and remains.
    for (int write = 0; write < 2; ++write) {
        buffer.WriteToAsync(stream);
        buffer.WriteByte(1);
        stream.Writing.SetResult();
    }
    EXPECT_THAT(stream.Sizes, testing::ElementsAre(8192, 8192, 1809));
    EXPECT_EQ(buffer.Length(), 1);

    const Task<int> ended = buffer.ReadFromAsync(stream);
    stream.Reading.SetResult(0);
    EXPECT_EQ(ended.Result(), 0);
    EXPECT_EQ(buffer.Length(), 1);
}

TEST(CircularBuffer, ARangeOutsideTheCallersBufferChangesNothing) {
    CircularBuffer buffer;
    Bytes four(4);
    buffer.Write(four, 0, 4);
    EXPECT_EQ(Testing::FailureOf([&] { buffer.Read(four, 2, 3); }), "bufferList length < coutn, buffer length: 4 2 3");
    EXPECT_THROW(buffer.Read(four, -1, 2), Error);
    EXPECT_THROW(buffer.Write(four, 2, 3), ArgumentError);
    // 2 plus the largest int does not fit an int, so a check that adds offset and count in that
    // type could overflow and miss the excess.
    EXPECT_THROW(buffer.Write(four, 2, std::numeric_limits<int>::max()), ArgumentError);
    EXPECT_EQ(buffer.Length(), 4);
}

} // namespace
} // namespace Orvane::Core
