#pragma once

#include "framework/events/INetMessage.h"

#include <string>

namespace Orvane::Testing {

/// A message of one type, as JSON and as the bytes of its body.
struct MessageSample {
    const char* TypeName;
    std::string Json;
    const char* Body;

    Ptr<Framework::INetMessage> Filled() const;
    Ptr<Framework::INetMessage> Empty() const;
};

/// One for every message. The types must be registered before a sample is made into a message.
const std::vector<MessageSample>& MessageSamples();

std::string JsonOf(const Framework::INetMessage& rMessage);

} // namespace Orvane::Testing
