#include "ui/binding/DataBindingTypeResolve.h"

#include "core/util/TextTool.h"
#include "engine/base/Log.h"
#include "ui/binding/BindingPath.h"

namespace Orvane::UI::DataBindingTypeResolve {

std::optional<DataBindingProperty> MakeViewDataBindingProperty(const Handle<SceneObject>& rGo, std::string_view rPath) {
    const std::optional<BindingPath> path = BindingPath::Parse(rPath);
    if (!path)
        return std::nullopt;
    for (const Ptr<Component>& component : rGo->ComponentList()) {
        if (component->GetType().FullName != path->Owner)
            continue;
        if (DataBindingProperty property(component, path->PropertyName()); property.Property)
            return property;
    }
    return std::nullopt;
}

std::vector<BindableEvent> GetBindableEvents(const Handle<Component>& rComponent) {
    std::vector<BindableEvent> events;
    if (!rComponent)
        return events;
    const Type& type = rComponent->GetType();
    for (const Member* member : type.Members(MemberKind::Event))
        if (member->IsPublic() && !member->Markers.Has<Obsolete>())
            events.push_back({rComponent, member->EventOf(*rComponent), member->Name, member->DeclaringType, &type});
    return events;
}

std::vector<BindableEvent> GetBindableEvents(const Handle<SceneObject>& rGo) {
    std::vector<BindableEvent> events;
    if (rGo)
        for (const Handle<Component>& component : rGo->GetComponents<Component>())
            std::ranges::move(GetBindableEvents(component), std::back_inserter(events));
    return events;
}

std::optional<BindableEvent> GetBoundEvent(std::string_view rEventName, const Handle<Component>& rComponent) {
    if (!rComponent || rEventName.empty())
        return std::nullopt;
    for (BindableEvent& event : GetBindableEvents(rComponent))
        if (event.Name == rEventName)
            return std::move(event);
    Log::Error(R"(Could not bind to event "{0}" on component "{1}".)", rEventName, rComponent->GetType().FullName);
    return std::nullopt;
}

std::optional<BindableEvent> MakeViewDataBindingEvent(const Handle<SceneObject>& rGo, std::string_view rEventPath) {
    if (const std::optional<BindingPath> path = BindingPath::Parse(rEventPath))
        for (const Ptr<Component>& component : rGo->ComponentList())
            if (component->GetType().FullName == path->Owner)
                return GetBoundEvent(Core::TextTool::Trim(path->Member), component.get());
    return std::nullopt;
}

} // namespace Orvane::UI::DataBindingTypeResolve
