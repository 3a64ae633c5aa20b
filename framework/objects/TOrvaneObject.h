#pragma once

#include "framework/events/EventCallback.h"
#include "framework/objects/IOrvaneObject.h"

namespace Orvane::Framework {

/// One binding that an object has made.
struct OrvaneEvent {
    int EventCode = 0;
    EventCallback EventHandler;
};

/// Binds the registered methods marked EventAttribute or MessageHandlerAttribute from Initialize to Dispose. The
/// class's own methods come first, then its bases'; a base's method is left out when it is NonPublic or when a derived
/// class registers one of its name.
class TOrvaneObject : public IOrvaneObject {
public:
    Task<> Initialize() override;
    void Update() override {}
    void Dispose() override;

private:
    void Bind(const Member& rMethod);

    std::vector<OrvaneEvent> mEvents;
    std::vector<OrvaneEvent> mNetEvents;
};

} // namespace Orvane::Framework
