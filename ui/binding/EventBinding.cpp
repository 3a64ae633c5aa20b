/*
 * Hooks one event of a component on the owner to an action that the caller supplies, and offers
 * path choices to the packer. Reflection sees just the two chosen paths and the template flag.
 */
#include "ui/binding/EventBinding.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/binding/DataBindingTypeResolve.h"

namespace Orvane::UI {

void EventBinding::Describe(TypeBuilder<EventBinding>& rType) {
    rType.Field("IsListTemplate", &EventBinding::IsListTemplate)
        .Field("ViewEvent", &EventBinding::ViewEvent)
        .Field("ViewModelMethod", &EventBinding::ViewModelMethod);
}

void EventBinding::InitEventWatcher(EventAction rAction) {
    // Assignment destroys the earlier watcher's binder, which removes its listener, so hooking
    // again never leaves two.
    mVelumEventWatcher = VelumEventWatcher::AtPath(Owner(), ViewEvent, std::move(rAction));
}

void EventBinding::GetPaths() {
    using namespace DataBindingTypeResolve;
    ViewEvents = GetBindableEventPaths(Owner());
    ViewModelMethods = GetViewModelBindingEvents(Owner());
    ChooseDefault(ViewEvent, ViewEvents);
    ChooseDefault(ViewModelMethod, ViewModelMethods);
}

} // namespace Orvane::UI
