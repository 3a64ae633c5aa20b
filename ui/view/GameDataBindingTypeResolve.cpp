/*
 * Turns the text of binding paths into reflected types, properties and method calls. A property
 * path yields a DataBindingProperty that has no owner yet, which the caller must set before use;
 * an event path yields a callback on the controller. ViewModelKeyOf reads the other side, the
 * marker on a controller's field. Failures come back as none, null or false, so the caller decides
 * whether to go on.
 */
#include "ui/view/GameDataBindingTypeResolve.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/binding/BindingPath.h"
#include "ui/view/ViewController.h"

namespace Game::Core::GameDataBindingTypeResolve {
namespace {

/// rLeading goes before the event's own argument, unless the method takes nothing at all.
bool HookMethod(const Ptr<ViewController>& rController, EventBinding& rBinding, std::vector<Value> rLeading) {
    const std::optional<BindingPath> path = BindingPath::Parse(rBinding.ViewModelMethod);
    if (!path)
        return false;
    const Member* method = rController->GetType().FindMember(MemberKind::Method, path->Member);
    if (!method) {
        Log::Error("Can not find Method: {0} in ViewController.", rBinding.ViewModelMethod);
        return false;
    }
    // The callback holds the controller strongly for as long as the binding keeps it. For cell 3
    // the arguments are (3, event), for a plain event just (event); a method without parameters
    // gets an empty list.
    rBinding.InitEventWatcher([rController, method, leading = std::move(rLeading)](const EventArg& rArg) {
        std::vector<Value> arguments = leading;
        arguments.emplace_back(rArg);
        if (method->Parameters.empty())
            arguments.clear();
        method->Invoke(*rController, arguments);
    });
    return true;
}

} // namespace

const Type* FindType(std::string_view rFullName) {
    // Full names are unique across modules, so one look-up covers the game's module and the rest.
    return TypeRegistry::Find(rFullName);
}

std::optional<std::string> ViewModelKeyOf(const Member& rField) {
    const auto* marker = rField.Markers.Find<GameBindingAttribute>();
    const Type* held = rField.ValueType->Kind == TypeKind::Pointer ? rField.ValueType->Element : nullptr;
    // The base is tested, not the class itself, so the field must point to a class derived from
    // ViewModel; a plain Ptr<ViewModel> yields no key.
    const bool holdsViewModel = held && held->Base && held->Base->IsA(TypeOf<ViewModel>());
    if (!marker || marker->Name.empty() || !rField.IsPublic() || !holdsViewModel)
        return std::nullopt;
    return marker->Name;
}

std::optional<DataBindingProperty> MakeViewModelDataBindingProperty(std::string_view rPath) {
    const std::optional<BindingPath> path = BindingPath::Parse(rPath);
    const size_t at = path ? path->Owner.find('@') : std::string::npos;
    if (at == std::string::npos)
        return std::nullopt;
    const Type* type = FindType(TrimmedUpTo(path->Owner.substr(at + 1), '@'));
    if (!type)
        return std::nullopt;
    DataBindingProperty property(nullptr, TrimmedUpTo(path->Owner, '@'), path->PropertyName());
    property.Property = DataBindingProperty::FindProperty(*type, property.PropertyName);
    return property;
}

bool MakeViewModelDataBindingEvent(const Ptr<ViewController>& rController, EventBinding& rBinding) {
    return HookMethod(rController, rBinding, {});
}

bool MakeListViewModelDataBindingEvent(const Ptr<ViewController>& rController, EventBinding& rBinding, int nIndex) {
    return HookMethod(rController, rBinding, {Value(nIndex)});
}

} // namespace Game::Core::GameDataBindingTypeResolve
