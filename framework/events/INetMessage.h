#pragma once

#include "engine/platform/Bytes.h"
#include "engine/reflect/Object.h"

namespace Orvane::Framework {

/// A network message. Both operations work from `nOffset` on, and advance it.
class INetMessage : public Object {
public:
    virtual void Serialize(std::span<std::uint8_t> rBuffer, int nSize, int& nOffset) const = 0;
    virtual void Deserialize(ByteView rBuffer, int nSize, int& nOffset) = 0;

    /// Fills the message from the first `nSize` bytes of a packet, and logs it. A size that the buffer does not hold
    /// throws FormatError.
    void Receive(ByteView rBuffer, int nSize);
};

} // namespace Orvane::Framework
