#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Framework {

class IMessage {
public:
    virtual ~IMessage() = default;
};

class IResponse : public IMessage {
public:
    std::uint8_t Flag = 0;
    int Error = 0;
    std::string Message;
    int RpcId = 0;
};

/// What the requests of a session that has ended are answered with.
class ResponseMessage : public IResponse {};

} // namespace Orvane::Framework
