#pragma once

#include "ui/binding/MemberBindingAbstract.h"
#include "ui/binding/VelumEventWatcher.h"

namespace Orvane::UI {

/// Also writes the view's value back whenever the component raises an event. The echo ends because a control raises
/// its change event only on a real change.
class MemberBindingTwoWay : public MemberBindingAbstract {
public:
    static void Describe(TypeBuilder<MemberBindingTwoWay>& rType);

    using MemberBindingAbstract::SyncFromView;
    /// The listener of the component's event. It reads the property rather than the event's argument.
    void SyncFromView(const Framework::EventArg& /*rEventArg*/) const { SyncFromView(); }

    void InitEventWatcher();
    void OnDestroy() override;

    /// For the packer, as GetPaths.
    void GetEventPaths();

    std::string EventPath;
    std::vector<std::string> EventPaths;

private:
    VelumEventWatcher mVelumEventWatcher;
};

} // namespace Orvane::UI
