#pragma once

#include "framework/events/EventAttribute.h"
#include "framework/objects/TOrvaneObject.h"

namespace Orvane::Framework {

/// Base of a logic object that receives events by marking methods in its Describe:
///
///     rType.Method("OnGoldChanged", &Shop::OnGoldChanged, EventAttribute{GameEvent::GoldChanged});
class OrvaneObject : public TOrvaneObject {
public:
    Task<> Initialize() override;
    void Update() override;
    void Dispose() override;

protected:
    /// The marked handlers are bound before OnInitialize, and stay so until OnDispose has ended, in whatever way.
    virtual Task<> OnInitialize() { return Task<>::Completed(); }
    virtual void OnUpdate() {}
    virtual void OnDispose() {}
};

} // namespace Orvane::Framework
