#pragma once

#include "engine/platform/Bytes.h"
#include "engine/task/Task.h"

namespace Orvane {

/// Bytes that come and go in order. The memory handed to an operation must last until its task ends.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;

    /// Gives the number of bytes read, which may be fewer than fit; 0 is the end of the stream.
    virtual Task<int> ReadAsync(std::span<std::uint8_t> rDestination) = 0;
    /// Ends when all of them are written.
    virtual Task<> WriteAsync(ByteView rBytes) = 0;
};

} // namespace Orvane
