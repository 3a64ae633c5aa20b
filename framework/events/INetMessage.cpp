#include "framework/events/INetMessage.h"

#include "core/json/JsonParser.h"
#include "engine/base/Log.h"

namespace Orvane::Framework {

void INetMessage::Receive(ByteView rBuffer, int nSize) {
    if (nSize < 0 || nSize > std::ssize(rBuffer))
        throw FormatError("A message of {0} bytes does not fit its buffer of {1}.", nSize, rBuffer.size());
    int offset = 0;
    // Only the body is handed on: the rest of the buffer is left over from earlier packets.
    Deserialize(rBuffer.first(nSize), nSize, offset);
    Log::Info("recv: {0}", Deref(Core::JsonParser::ToJsonNode(*this)).ToString());
}

} // namespace Orvane::Framework
