/*
 * Adds the way back from view to view model: an event of the component triggers a copy of the
 * view's current value. The base class keeps the other direction, so teardown has to release both.
 */
#include "ui/binding/MemberBindingTwoWay.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/binding/DataBindingTypeResolve.h"

namespace Orvane::UI {

void MemberBindingTwoWay::Describe(TypeBuilder<MemberBindingTwoWay>& rType) {
    rType.Field("EventPath", &MemberBindingTwoWay::EventPath);
}

void MemberBindingTwoWay::InitEventWatcher() {
    // The action captures this, so the watcher must not outlive the component; being its member,
    // it doesn't.
    mVelumEventWatcher =
        VelumEventWatcher::AtPath(Owner(), EventPath, [this](const Framework::EventArg& rArg) { SyncFromView(rArg); });
}

void MemberBindingTwoWay::OnDestroy() {
    MemberBindingAbstract::OnDestroy();
    mVelumEventWatcher.Dispose();
}

void MemberBindingTwoWay::GetEventPaths() {
    EventPaths = DataBindingTypeResolve::GetBindableEventPaths(Owner());
    DataBindingTypeResolve::ChooseDefault(EventPath, EventPaths);
}

} // namespace Orvane::UI
